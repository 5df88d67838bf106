/*
 * Converts between dollars and the stored thousandths, so that callers see dollars only. The
 * instance holds no totals itself: each getter goes to the preferences through Read, and each
 * setter replaces the stored total through Write, so a caller adding revenue reads the total, adds
 * to it and sets the result.
 */
#include "analytics/RevenueInfo.h"

#include "data/PlayerPrefsKeys.h"
#include "engine/PlayerPrefs.h"

namespace Corvane::Modules::Analytics {

namespace {

using Corvane::Models::Data::PlayerPrefsKeys;

// Must divide by the same factor that Write multiplies by: 0.0125 dollars are stored as 12.5 and
// read back as about 0.0125.
double Read(const char* key) { return kiln::PlayerPrefs::GetFloat(key, 0.0f) / RevenueInfo::kRoundFactor; }

void Write(const char* key, double value) {
  kiln::PlayerPrefs::SetFloat(key, static_cast<float>(value * RevenueInfo::kRoundFactor));
  kiln::PlayerPrefs::Save();
}

}  // namespace

RevenueInfo& RevenueInfo::Instance() {
  static RevenueInfo instance;
  return instance;
}

double RevenueInfo::TotalAdRevenue() const { return Read(PlayerPrefsKeys::kAdRevenueTotal); }
void RevenueInfo::TotalAdRevenue(double value) { Write(PlayerPrefsKeys::kAdRevenueTotal, value); }
double RevenueInfo::InterstitialAdRevenue() const { return Read(PlayerPrefsKeys::kAdInterstitialRevenue); }
void RevenueInfo::InterstitialAdRevenue(double value) { Write(PlayerPrefsKeys::kAdInterstitialRevenue, value); }
double RevenueInfo::BannerAdRevenue() const { return Read(PlayerPrefsKeys::kAdBannerRevenue); }
void RevenueInfo::BannerAdRevenue(double value) { Write(PlayerPrefsKeys::kAdBannerRevenue, value); }
double RevenueInfo::RewardedAdRevenue() const { return Read(PlayerPrefsKeys::kAdRewardedRevenue); }
void RevenueInfo::RewardedAdRevenue(double value) { Write(PlayerPrefsKeys::kAdRewardedRevenue, value); }

}  // namespace Corvane::Modules::Analytics

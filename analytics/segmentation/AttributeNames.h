#pragma once
// The names by which features address the player attributes (74 in all). Names are
// compared in lower case; a dotted name is the child of a group attribute.
#include <string>

namespace Corvane::Modules::Segmentation {

class AttributeNames {
 public:
  static constexpr const char* LevelId = "LevelId";
  static constexpr const char* Coins = "Coins";
  static constexpr const char* LifeTime = "LifeTime";
  static constexpr const char* DeviceId = "DeviceId";
  static constexpr const char* DisabledAds = "DisabledAds";
  static constexpr const char* EarnCoins = "EarnCoins";
  static constexpr const char* SpentCoins = "SpentCoins";
  static constexpr const char* LevelsCount = "LevelsCount";
  static constexpr const char* QuestsComplete = "QuestsComplete";
  static constexpr const char* DailyLevels = "DailyLevels";
  static constexpr const char* DailyChests = "DailyChests";
  static constexpr const char* StarBoxes = "StarBoxes";
  static constexpr const char* Rewarded = "Rewarded";
  static constexpr const char* OfferWallAds = "OfferWallAds";
  static constexpr const char* AudioAds = "AudioAds";
  static constexpr const char* SurveyAds = "SurveyAds";
  static constexpr const char* AppOpenAds = "AppOpenAds";
  static constexpr const char* UASource = "UASource";
  static constexpr const char* Hints = "Hints";
  static constexpr const char* HintsCurrentCount = "HintsCount";
  static constexpr const char* AdRevenue = "AdRevenue";
  static constexpr const char* DeadlockCounts = "DeadlockCounts";
  static constexpr const char* Iap = "Iap";
  static constexpr const char* Ecpm = "Ecpm";
  static constexpr const char* Sessions = "Sessions";
  static constexpr const char* DailyActive = "DailyActive";
  static constexpr const char* UpdateShowedWithoutOrder = "UpdateShowedWithoutOrder";
  static constexpr const char* InterstitialShowsCountInThisSession = "InterstitialShowsCountInThisSession";
  static constexpr const char* VevovaDivozCount = "VevovaDivozCount";
  static constexpr const char* VevovaDivozUse = "VevovaDivozUse";
  static constexpr const char* DailyLevelStars = "DailyLevelStars";
  static constexpr const char* ShopTime = "ShopTime";
  static constexpr const char* FreeCookies = "FreeCookies";

  // Group children: the group's name, ".", the child's name. The IapInstance texts
  // take a store bundle id for {0} (see ForBundle).
  static constexpr const char* UASourceCampain = "UASource.Campain";
  static constexpr const char* UASourceNetwork = "UASource.Network";
  static constexpr const char* RewardedDidera = "Rewarded.Didera";
  static constexpr const char* RewardedDailyBonus = "Rewarded.DailyBonus";
  static constexpr const char* RewardedExtraWords = "Rewarded.ExtraWords";
  static constexpr const char* RewardedExtraCoinsOffer = "Rewarded.ExtraCoinsOffer";
  static constexpr const char* RewardedStarBoxEvent = "Rewarded.StarBoxEvent";
  static constexpr const char* RewardedGameScreenCoins = "Rewarded.GameScreenCoins";
  static constexpr const char* RewardedShop = "Rewarded.Shop";
  static constexpr const char* HintsLightnings = "Hints.Lightnings";
  static constexpr const char* HintsWands = "Hints.Wands";
  static constexpr const char* HintsRockets = "Hints.Rockets";
  static constexpr const char* HintsLightningsCurrentCount = "HintsCount.Lightnings";
  static constexpr const char* HintsWandsCurrentCount = "HintsCount.Wands";
  static constexpr const char* HintsRocketsCurrentCount = "HintsCount.Rockets";
  static constexpr const char* AdRevenueInterstitial = "AdRevenue.Interstitial";
  static constexpr const char* AdRevenueBanner = "AdRevenue.Banner";
  static constexpr const char* AdRevenueRewarded = "AdRevenue.Rewarded";
  static constexpr const char* AdRevenueAppOpen = "AdRevenue.AppOpen";
  static constexpr const char* DeadlockCountsTimer = "DeadlockCounts.Timer";
  static constexpr const char* DeadlockCountsMistakes = "DeadlockCounts.Mistakes";
  static constexpr const char* IapRevenue = "Iap.Revenue";
  static constexpr const char* IapBuys = "Iap.Buys";
  static constexpr const char* IapShows = "Iap.Shows";
  static constexpr const char* IapConversion = "Iap.Conversion";
  static constexpr const char* IapMin = "Iap.Minimum";
  static constexpr const char* IapMax = "Iap.Maximum";
  static constexpr const char* IapInstance = "Iap_{0}";
  static constexpr const char* IapInstanceRevenue = "Iap_{0}.Revenue";
  static constexpr const char* IapInstanceBuys = "Iap_{0}.Buys";
  static constexpr const char* IapInstanceShows = "Iap_{0}.Shows";
  static constexpr const char* IapInstanceConversion = "Iap_{0}.Conversion";
  static constexpr const char* EcpmInterstitial = "Ecpm.Interstitial";
  static constexpr const char* EcpmBanner = "Ecpm.Banner";
  static constexpr const char* EcpmRewarded = "Ecpm.Rewarded";
  static constexpr const char* EcpmAppOpen = "Ecpm.AppOpen";
  static constexpr const char* OfferWallAdsExtra = "OfferWallAds.ExtraDialog";
  static constexpr const char* AudioAdsExtra = "AudioAds.ExtraDialog";
  static constexpr const char* SurveyAdsExtra = "SurveyAds.ExtraDialog";
  static constexpr const char* AppOpenAdsStart = "AppOpenAds.Start";
  static constexpr const char* AppOpenAdsResume = "AppOpenAds.Resume";

  // One of the IapInstance texts with {0} replaced by the bundle id.
  static std::string ForBundle(const char* text, const std::string& bundleId) {
    std::string name = text;
    name.replace(name.find("{0}"), 3, bundleId);
    return name;
  }
};

}  // namespace Corvane::Modules::Segmentation

#pragma once
// The lifetime ad revenue totals in US dollars: all ads, and per kind. Each is kept in
// the preferences store as a single-precision float of thousandths of a dollar (the
// stored form of earlier versions) and saved at every write; sums are made in double
// precision before they are stored.
namespace Corvane::Modules::Analytics {

class RevenueInfo {
 public:
  static constexpr double kRoundFactor = 1000.0;
  static RevenueInfo& Instance();

  double TotalAdRevenue() const;
  void TotalAdRevenue(double value);
  double InterstitialAdRevenue() const;
  void InterstitialAdRevenue(double value);
  double BannerAdRevenue() const;
  void BannerAdRevenue(double value);
  double RewardedAdRevenue() const;
  void RewardedAdRevenue(double value);
};

}  // namespace Corvane::Modules::Analytics

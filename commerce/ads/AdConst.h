#pragma once
// The ad placement ids the game flow names.
namespace Corvane::Modules::Ads {

struct AdConst {
  // The banner under the game screen.
  static constexpr const char* kBannerGameScreen = "BannerOnGameScreen";
  // The interstitial shown when a level is started from the main menu.
  static constexpr const char* kFullscreenStartLevel = "FullscreenStartLevel";
  // The rewarded video that doubles the extra words' coins.
  static constexpr const char* kRewardedExtraWords = "RewardedExtraWords";
  // The rewarded video that pays for a daily-bonus card.
  static constexpr const char* kRewardedDailyBonus = "RewardedDailyBonus";
};

}  // namespace Corvane::Modules::Ads

/*
 * Keeps the text keys of the player attributes in one place, so that features do not spell them by
 * hand. Top-level names come first, then the children of groups, then the per-bundle templates
 * among them, which ForBundle completes at run time. The texts must agree with the names under
 * which the attributes and their children are registered; the compiler checks nothing here, so a
 * mismatch shows up only at run time.
 */
#pragma once
// The names by which features address the player attributes (74 in all). Names are
// compared in lower case; a dotted name is the child of a group attribute.
#include <string>

namespace Corvane::Modules::Segmentation {

// Holds only static members, so no instance is needed. The constants are plain pointers: compare
// their contents, since == on two of them compares addresses.
class AttributeNames {
 public:
  // Because case is ignored, a new name must differ from the existing ones by more than its
  // capitals: "levelid" would be this same attribute.
  static constexpr const char* LevelId = "LevelId";
  static constexpr const char* Coins = "Coins";
  static constexpr const char* kLifeTime = "LifeTime";
  static constexpr const char* DeviceId = "DeviceId";
  static constexpr const char* kDisabledAds = "DisabledAds";
  static constexpr const char* kEarnCoins = "EarnCoins";
  static constexpr const char* kSpentCoins = "SpentCoins";
  static constexpr const char* kLevelsCount = "LevelsCount";
  static constexpr const char* kQuestsComplete = "QuestsComplete";
  static constexpr const char* kDailyLevels = "DailyLevels";
  static constexpr const char* kDailyChests = "DailyChests";
  static constexpr const char* kStarBoxes = "StarBoxes";
  // A group's name without a dot addresses the group itself, and a child needs the full path.
  // "Rewarded" here is a group of its own, apart from the children "AdRevenue.Rewarded" and
  // "Ecpm.Rewarded".
  static constexpr const char* Rewarded = "Rewarded";
  static constexpr const char* kOfferWallAds = "OfferWallAds";
  static constexpr const char* kAudioAds = "AudioAds";
  static constexpr const char* kSurveyAds = "SurveyAds";
  static constexpr const char* kAppOpenAds = "AppOpenAds";
  static constexpr const char* kUASource = "UASource";
  static constexpr const char* Hints = "Hints";
  // The text is shorter than the constant's name: the key is "HintsCount", and its children below
  // start with that too.
  static constexpr const char* kHintsCurrentCount = "HintsCount";
  static constexpr const char* kAdRevenue = "AdRevenue";
  static constexpr const char* kDeadlockCounts = "DeadlockCounts";
  static constexpr const char* kIap = "Iap";
  static constexpr const char* kEcpm = "Ecpm";
  static constexpr const char* kSessions = "Sessions";
  static constexpr const char* kDailyActive = "DailyActive";
  static constexpr const char* kUpdateShowedWithoutOrder = "UpdateShowedWithoutOrder";
  static constexpr const char* kInterstitialShowsCountInThisSession = "InterstitialShowsCountInThisSession";
  static constexpr const char* kVevovaDivozCount = "VevovaDivozCount";
  static constexpr const char* kVevovaDivozUse = "VevovaDivozUse";
  static constexpr const char* kDailyLevelStars = "DailyLevelStars";
  static constexpr const char* kShopTime = "ShopTime";
  static constexpr const char* kFreeCookies = "FreeCookies";

  // Group children: the group's name, ".", the child's name. The kIapInstance texts
  // take a store bundle id for {0} (see ForBundle).
  static constexpr const char* kUASourceCampain = "UASource.Campain";
  static constexpr const char* kUASourceNetwork = "UASource.Network";
  static constexpr const char* kRewardedDidera = "Rewarded.Didera";
  static constexpr const char* kRewardedDailyBonus = "Rewarded.DailyBonus";
  static constexpr const char* kRewardedExtraWords = "Rewarded.ExtraWords";
  static constexpr const char* kRewardedExtraCoinsOffer = "Rewarded.ExtraCoinsOffer";
  static constexpr const char* kRewardedStarBoxEvent = "Rewarded.StarBoxEvent";
  static constexpr const char* kRewardedGameScreenCoins = "Rewarded.GameScreenCoins";
  static constexpr const char* kRewardedShop = "Rewarded.Shop";
  // The same three child names occur under "Hints" and "HintsCount", so only the part before the
  // dot tells the two sets apart.
  static constexpr const char* kHintsLightnings = "Hints.Lightnings";
  static constexpr const char* kHintsWands = "Hints.Wands";
  static constexpr const char* kHintsRockets = "Hints.Rockets";
  static constexpr const char* kHintsLightningsCurrentCount = "HintsCount.Lightnings";
  static constexpr const char* kHintsWandsCurrentCount = "HintsCount.Wands";
  static constexpr const char* kHintsRocketsCurrentCount = "HintsCount.Rockets";
  // The part after the dot repeats the child constants of AdRevenueAttribute letter for letter;
  // renaming a child there means changing its text here.
  static constexpr const char* kAdRevenueInterstitial = "AdRevenue.Interstitial";
  static constexpr const char* kAdRevenueBanner = "AdRevenue.Banner";
  static constexpr const char* kAdRevenueRewarded = "AdRevenue.Rewarded";
  static constexpr const char* kAdRevenueAppOpen = "AdRevenue.AppOpen";
  static constexpr const char* kDeadlockCountsTimer = "DeadlockCounts.Timer";
  static constexpr const char* kDeadlockCountsMistakes = "DeadlockCounts.Mistakes";
  static constexpr const char* kIapRevenue = "Iap.Revenue";
  static constexpr const char* kIapBuys = "Iap.Buys";
  static constexpr const char* kIapShows = "Iap.Shows";
  static constexpr const char* kIapConversion = "Iap.Conversion";
  // The constants are shortened but the texts are not: IapAttribute names these children "Minimum"
  // and "Maximum".
  static constexpr const char* kIapMin = "Iap.Minimum";
  static constexpr const char* kIapMax = "Iap.Maximum";
  // A template, not a usable name: until ForBundle fills in {0}, it stands for no bundle. The
  // bundle id becomes part of the group's name, before the dot that leads to a child.
  static constexpr const char* kIapInstance = "Iap_{0}";
  static constexpr const char* kIapInstanceRevenue = "Iap_{0}.Revenue";
  static constexpr const char* kIapInstanceBuys = "Iap_{0}.Buys";
  static constexpr const char* kIapInstanceShows = "Iap_{0}.Shows";
  static constexpr const char* kIapInstanceConversion = "Iap_{0}.Conversion";
  // Ecpm has the same four ad types as AdRevenue, but its children are composite series that hold
  // a count besides the sum.
  static constexpr const char* kEcpmInterstitial = "Ecpm.Interstitial";
  static constexpr const char* kEcpmBanner = "Ecpm.Banner";
  static constexpr const char* kEcpmRewarded = "Ecpm.Rewarded";
  static constexpr const char* kEcpmAppOpen = "Ecpm.AppOpen";
  static constexpr const char* kOfferWallAdsExtra = "OfferWallAds.ExtraDialog";
  static constexpr const char* kAudioAdsExtra = "AudioAds.ExtraDialog";
  static constexpr const char* kSurveyAdsExtra = "SurveyAds.ExtraDialog";
  static constexpr const char* kAppOpenAdsStart = "AppOpenAds.Start";
  static constexpr const char* kAppOpenAdsResume = "AppOpenAds.Resume";

  // One of the kIapInstance texts with {0} replaced by the bundle id.
  static std::string ForBundle(const char* text, const std::string& bundleId) {
    std::string name = text;
    // Replaces the first {0} only, 3 being the length of that mark: "Iap_{0}.Buys" with "pack1"
    // gives "Iap_pack1.Buys". The text must contain the mark, since without it find returns npos
    // and replace throws std::out_of_range.
    name.replace(name.find("{0}"), 3, bundleId);
    return name;
  }
};

}  // namespace Corvane::Modules::Segmentation

#pragma once
// The names by which features address the player attributes. A dotted name is the
// child of a group attribute.
namespace Corvane::Modules::Segmentation {

class AttributeNames {
 public:
  static constexpr const char* LevelId = "LevelId";
  static constexpr const char* Coins = "Coins";
  static constexpr const char* DisabledAds = "DisabledAds";
  static constexpr const char* EarnCoins = "EarnCoins";
  static constexpr const char* SpentCoins = "SpentCoins";
  static constexpr const char* HintsLightnings = "Hints.Lightnings";
  static constexpr const char* HintsWands = "Hints.Wands";
  static constexpr const char* HintsRockets = "Hints.Rockets";
  static constexpr const char* HintsLightningsCurrentCount = "HintsCount.Lightnings";
  static constexpr const char* HintsWandsCurrentCount = "HintsCount.Wands";
  static constexpr const char* HintsRocketsCurrentCount = "HintsCount.Rockets";
};

}  // namespace Corvane::Modules::Segmentation

#pragma once
// Under the board of a main level: how many players the account server counts at
// the player's unlocked level or beyond. The label stays hidden until the server
// answers, and for good when it does not.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/RichTextLabel.h"

namespace Corvane::Screens::Game::Views {

class LevelStatisticsView : public kiln::Component {
 public:
  static constexpr const char* kStatisticKey = "GameScreen.Statistic";
  static constexpr float FadeDuration = 0.3f;

  // Scene value.
  kiln::Ref<kiln::RichTextLabel> statisticsText;

  // The localized text for a count: written plainly, then, above 9, with thousands
  // separators (12345 -> 12,345).
  static std::string StatisticText(int count);
  // Shows the count, fading the label in.
  void OnScoreCount(int count);

 protected:
  // Hides the label and asks the server for the count.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Corvane::Screens::Game::Views

#pragma once
// The layout of the main screen's daily-level page: built into the page's panel
// controller by the main screen's template.
namespace Corvane::Modules::DailyLevel {

class DailyLevelPanelController;

class DailyLevelPanelTemplate {
 public:
  static void Build(DailyLevelPanelController& panel);
};

}  // namespace Corvane::Modules::DailyLevel

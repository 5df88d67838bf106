#pragma once
// The quest widget of the main menu: the progress bar with its count, the time left
// ("Quest.Timer.Ready" once the task is complete), a tap opening the quest dialog.
// Its timer also detects expiry: when it runs out on an active, unfinished quest the
// quest is reset, whichever screen shows.
#include <memory>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "meta/mainmenu/BaseMainMenuGameEventView.h"

namespace kiln {
class RichTextLabel;
class Slider;
}  // namespace kiln

namespace Corvane::Modules::Timer {
class Timer;
class TimerTextView;
}  // namespace Corvane::Modules::Timer

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class QuestMainMenu : public BaseMainMenuGameEventView {
 public:
  static constexpr const char* kTimerReadyKey = "Quest.Timer.Ready";
  static constexpr float kProgressSeconds = 0.5f;

  // Scene fields.
  kiln::Ref<kiln::Slider> progressSlider;
  kiln::Ref<kiln::RichTextLabel> progressLabel;
  kiln::Ref<Corvane::Modules::Timer::TimerTextView> timerTextView;
  kiln::Ref<kiln::RichTextLabel> timerLabel;

  static bool IsQuestInactive();
  bool IsVisible() const override { return !IsQuestInactive(); }
  void SetupViewState(const BaseMainMenuGameEvent& gameEvent) override;
  kiln::Tween UpdateViewState(const BaseMainMenuGameEvent& gameEvent) override;

  void OnClick();
  void Refresh();
  // Seconds left; -1 once run out.
  void OnTimer(long long seconds);
  // The bar at progress / target, clamped to [0, 1] (0 without a positive target).
  kiln::Tween SetProgress(int progress, bool animated);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void RemoveTimer();

  std::shared_ptr<Corvane::Modules::Timer::Timer> timer_;
  kiln::Subscription timerSubscription_;
  kiln::SubscriptionBag subscriptions_;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents

#pragma once
// The controls of the daily-level panel: the play button (or the reward button), the
// continue button, the stars of the last daily level and the countdown to the next.
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "foundation/localization/LocalizedComponent.h"
#include "meta/dailylevel/DailyLevelInfo.h"
#include "meta/dailylevel/DailyLevelState.h"
#include "meta/dailylevel/views/DailyLevelFadingView.h"
#include "meta/dailylevel/views/DailyLevelPlayButtonStarView.h"
#include "shell/TimerTextView.h"

namespace Corvane::Modules::DailyLevel::Views {

class DailyLevelProgressView;

class DailyLevelControlView : public DailyLevelFadingView {
 public:
  static constexpr const char* kTimerName = "DailyLevelTimer";
  static constexpr const char* kPlayKey = "DailyLevel.PlayButton.Play";
  static constexpr const char* kRewardKey = "DailyLevel.PlayButton.Reward";
  // Seconds between two stars leaving the button, and before a star's effect flies.
  static constexpr float kStarInterval = 0.3f;
  static constexpr float kStarFlyDelay = 0.3f;
  // Seconds an arrived star effect stays before it goes back to its pool.
  static constexpr float kStarReleaseDelay = 1.0f;

  // Scene fields.
  kiln::Ref<kiln::GameObject> playButton;
  kiln::Ref<kiln::GameObject> continueButton;
  kiln::Ref<Extensions::Localization::LocalizedComponent> playButtonText;
  kiln::Ref<kiln::GameObject> starsPanel;
  kiln::Ref<Corvane::Modules::Timer::TimerTextView> timerText;
  std::vector<kiln::Ref<DailyLevelPlayButtonStarView>> stars;

  kiln::Event<> EventClick;

  DailyLevelState State() const { return state_; }
  // Shows the buttons, stars panel and countdown of the state; in LevelComplete the
  // countdown runs to the record's reset time and then turns the state to LevelAvailable.
  void SetState(DailyLevelState state, const DailyLevelInfo& info);
  // Without animation: every star hidden, then those below the record's stars shown.
  void UpdateView(const DailyLevelInfo& info);
  // The stars not yet shown fly to the progress view's star icon, 0.3 s apart; each
  // arrival adds a star there.
  kiln::Sequence UpdateViewAnimated(const DailyLevelInfo& info, DailyLevelProgressView* progressView);
  // Whether UpdateViewAnimated would fly any star.
  bool HasStarsToFly(const DailyLevelInfo& info) const;
  void OnClick() { EventClick.Raise(); }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  DailyLevelState state_ = DailyLevelState::LevelAvailable;
  kiln::Subscription timer_;
};

}  // namespace Corvane::Modules::DailyLevel::Views

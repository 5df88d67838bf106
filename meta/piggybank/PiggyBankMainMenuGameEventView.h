#pragma once
// The piggy bank on the main menu: the collected coins, the piggy (full or empty) and
// the time left in the cycle's active window. It shows only while a cycle runs (its
// visibility check may start one) and hides itself when the window ends; a tap opens
// the piggy-bank dialog.
#include <memory>

#include "engine/Object.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/RichTextLabel.h"
#include "meta/mainmenu/BaseMainMenuGameEventView.h"
#include "shell/Timer.h"
#include "shell/TimerTextView.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class PiggyBankMainMenuGameEventView : public BaseMainMenuGameEventView {
 public:
  static constexpr const char* kTimerId = "PiggyBankStickerTimer";
  static constexpr const char* kPiggyIdleAnimation = "icon_empty_idle";
  static constexpr const char* kPiggyIdleToFullAnimation = "icon_idle2idle2";
  static constexpr const char* kPiggyFullAnimation = "icon_full_idle";

  PiggyBankMainMenuGameEventView() { gameEvent = GameEvent::PiggyBank; }

  // Template fields.
  kiln::Ref<kiln::SkeletonGraphic> piggyRigwell;
  kiln::Ref<kiln::RichTextLabel> coinsAmountText;
  kiln::Ref<Corvane::Modules::Timer::TimerTextView> timerText;

  // A cycle runs for the unlocked level and the piggy holds at least its minimum.
  static bool IsAvailable();

  bool IsVisible() const override;
  void SetupViewState(const BaseMainMenuGameEvent& gameEvent) override;
  kiln::Tween UpdateViewState(const BaseMainMenuGameEvent& gameEvent) override;
  void UpdateViews();
  // Bound on the template.
  void OnClick();
  // The timer again and the tutorial request; also when the application resumes.
  void InitializeViewState();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ShowCoins(int coins);
  void UpdatePiggy(int coins);
  void OnTimer(long long seconds);

  std::shared_ptr<Corvane::Modules::Timer::Timer> timer_;
  kiln::Subscription timerCallback_, coinsChanged_;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents

#pragma once
// The main menu's Play button: it shows the number of the next level and opens the
// game screen for it. On the main menu's level-complete animation it counts from the
// previous number to the new one.
//
// The title follows the language and the player's progress (a cloud save applied, a
// game state from the account server). Taps count only while the main screen is the
// current screen. Does not keep its label, skeleton or button alive.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/input/EventHandlers.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/IEventClick.h"
#include "meta/mainmenu/BaseMainMenuGameEventView.h"

namespace Corvane::Views::MainScreen::MainMenu {

class PlayGameButton : public GameEvents::BaseMainMenuGameEventView,
                       public Corvane::Tutorials::IEventClick,
                       public kiln::IPointerDownHandler {
 public:
  static constexpr const char* kClickAnimation = "click";
  static constexpr const char* kLevelCompleteAnimation = "level_done";
  // Formatted with the player-facing level number.
  static constexpr const char* kTitleKey = "MainScreen.PlayButton.Title";
  // Seconds into the level-complete animation at which the title changes, and its length.
  static constexpr float kLevelCompleteTitleTime = 0.3f;
  static constexpr float kLevelCompleteDuration = 0.8f;

  // Scene fields. The button defaults to the one on the same object.
  kiln::Ref<kiln::RichTextLabel> titleText;
  kiln::Ref<kiln::SkeletonGraphic> skeletonGraphic_;
  kiln::Ref<kiln::Button> button;

  kiln::Event<>& GetEventClick() override { return EventClick; }

  // Bound to the button.
  void OnClick();
  // The press starts the skeleton's "click" animation.
  void OnPointerDown(kiln::PointerEventData& eventData) override;
  void OnDown();
  // The title for the level id (it reads levelId + 1); without one, for the unlocked level.
  void UpdateViews(int levelId);
  void UpdateViews();
  // A level-complete event shows the previous level's number; others change nothing.
  void SetupViewState(const GameEvents::BaseMainMenuGameEvent& gameEvent) override;
  // For a level-complete event: the sound and the skeleton's "level_done" at once,
  // the new number at 0.3 s, 0.8 s in all (a kill shows the new number too). Other
  // events: an inactive tween.
  kiln::Tween UpdateViewState(const GameEvents::BaseMainMenuGameEvent& gameEvent) override;
  // Seeds the engine's random generator from the debug preference when it exists.
  void DebugCheckRandomSeed();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlaySkeleton(const char* animation);

  kiln::Subscription clickSubscription_;
  kiln::Subscription languageChange_;
  kiln::Subscription gameStateUpdate_;
  kiln::Subscription cloudSaveApply_;
};

}  // namespace Corvane::Views::MainScreen::MainMenu

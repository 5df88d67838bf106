#pragma once
// The bird that offers a quest on the game screen: taken from the UI element pool,
// it flies in along its path to its place beside the crossword, idles (with a blink
// every few idles and an action now and then), flies away when the player ignores
// it, and goes back to the pool when tapped, when the screen closes or when the
// level no longer suits it. Per language it remembers that an offer is pending and
// where the bird sits, so a bird offered on a level is back in its place when that
// level is reopened.
//
// While the quest tutorial is still to come, the screen is locked for the flight in;
// a bird released or sent away during that flight only lets the lock go (no idle, no
// tutorial request), so the screen is never left locked.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Event.h"
#include "engine/tween/Sequence.h"
#include "foundation/TransformData.h"

namespace kiln {
class Transform;
class TrackEntry;
}  // namespace kiln

namespace Corvane::Modules::UIConstructor::ElementRoot {
class AnimatedButton;
}

namespace Corvane::Models::Data::Settings::Events::Quests {
class QuestGameEventSettings;
}

namespace Corvane::Modules::Quests {

class QuestLogic;

class QuestActivationButtonLogic {
 public:
  using Settings = Corvane::Models::Data::Settings::Events::Quests::QuestGameEventSettings;
  using TransformData = Corvane::Utils::TransformData;

  // The bird's skeleton animations.
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kIdleBlink = "idle_blink";
  static constexpr const char* kUp = "up";
  static constexpr const char* kFly = "fly";
  static constexpr const char* kDown = "down";
  static constexpr const char* kAction = "action";
  static constexpr const char* kSoundEvent = "sound";
  // The layout of the flight was drawn for a screen ten units high: distances and the
  // speed below are in tenths of the screen's height.
  static constexpr float kFlightSpeed = 0.95f;

  QuestActivationButtonLogic(Settings& settings, QuestLogic& questLogic);
  ~QuestActivationButtonLogic();

  void ShowActivationButtonOfQuest(int currentLevelId, TransformData buttonTransformData, kiln::Transform* parent);
  void TryToContinueShowActivationOfQuest(bool isSuitableLevel, int currentLevelId, kiln::Transform* parent);
  void HideQuestActivationButton();
  // The sequence the caller may wait on (the tap effect's lifetime after a tap).
  kiln::Sequence ReleaseQuestActivationButton(bool afterClick);

  bool QuestActivationButtonExist() const { return bird_.Get() != nullptr; }
  Corvane::Modules::UIConstructor::ElementRoot::AnimatedButton* Bird() const { return bird_.Get(); }
  // No place was ever stored: no bird was offered in this language yet.
  bool FirstQuestActivationShow();
  bool CanShowTutorial(int levelId) const;
  static bool TutorialCompleted();

  bool QuestActivationShowed();
  void QuestActivationShowed(bool value);
  TransformData ButtonTransformData();
  void ButtonTransformData(const TransformData& value);
  void ResetLoadedData();

 private:
  void CreateButton(kiln::Transform* parent);
  void SetInteractable(bool value);
  kiln::Sequence ShowAnimation();
  kiln::Sequence HideAnimation();
  // Runs the flight-in's pending completion: the unlock, and with `full` the idle
  // chain and the tutorial request.
  void CompleteShow(bool full);
  // The bird's tutorial, once it waits to be tapped.
  static void RequestTutorial();
  void SubscribeIdle();
  void OnIdleAnimationComplete();
  void QueueAnimation(const char* name);
  // The screen's world rectangle: x0, x1, y0, y1.
  struct ScreenBox {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    float Unit() const { return (y1 - y0) / 10.0f; }
  };
  static ScreenBox ScreenCorners();

  Settings& settings_;
  QuestLogic& questLogic_;
  kiln::Ref<Corvane::Modules::UIConstructor::ElementRoot::AnimatedButton> bird_;
  kiln::Sequence currentTween_;
  std::function<void()> showCompletion_;
  bool lockedForTutorial_ = false;
  kiln::Subscription idleSubscription_;
  kiln::Subscription soundSubscription_;
  int playedIdles_ = 0;
  int blinkPeriod_ = 2;
  int actionPeriod_ = 3;
  std::optional<bool> showed_;
  std::optional<TransformData> transformData_;
  // Callbacks handed to the pooled bird and to tweens hold this weakly.
  std::shared_ptr<QuestActivationButtonLogic*> self_ = std::make_shared<QuestActivationButtonLogic*>(this);
};

}  // namespace Corvane::Modules::Quests

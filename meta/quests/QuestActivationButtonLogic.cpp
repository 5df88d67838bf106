/*
 * Brings the quest bird onto the board, keeps it idling there and takes it away again.
 * ShowActivationButtonOfQuest stores the placement and flies the bird in, while
 * TryToContinueShowActivationOfQuest puts it straight at the stored placement.
 * HideQuestActivationButton flies it out, and ReleaseQuestActivationButton returns it to the pool.
 * At most one bird is held, in bird_, and one main tween, in currentTween_. An unfinished flight
 * in may hold a screen lock, so hiding and releasing both go through CompleteShow to give it back.
 */
#include "meta/quests/QuestActivationButtonLogic.h"

#include <cmath>

#include "analytics/AnalyticsHelper.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "foundation/effects/VfxPool.h"
#include "foundation/effects/VfxType.h"
#include "foundation/uiconstructor/UIElementConfigs.h"
#include "foundation/uiconstructor/UIElementRoot.h"
#include "foundation/uiconstructor/UIElementRootConfigs.h"
#include "foundation/uiconstructor/UIElementsPool.h"
#include "game/tutorials/TutorialSetting.h"
#include "game/tutorials/TutorialsController.h"
#include "meta/quests/QuestDelayLogic.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"
#include "shell/audio/AudioController.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Modules::Quests {

namespace {
using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Modules::UIConstructor::UIElementsPool;
using Corvane::Modules::UIConstructor::ElementRoot::AnimatedButton;
using Corvane::Tutorials::TutorialType;
using AudioType = Corvane::Audio::AudioActionType;
constexpr const char* kTag = "[QuestActivationButtonLogic] ";
// The bird's size on the board, in canvas units before its stored scale.
constexpr kiln::Vector2 kBirdSize{150, 150};

void Play(AudioType type) {
  if (!Corvane::Audio::AudioController::IsNull()) Corvane::Audio::AudioController::Instance()->PlayAudioAction(type);
}

// The bird's rig: its six animations and the flap sound keyed on the flight.
kiln::SkeletonDataAssetPtr BirdData() {
  // Built once and shared: CreateButton compares asset pointers, so a second asset would force the
  // skeleton to be initialized again.
  static const kiln::SkeletonDataAssetPtr data = [] {
    auto asset = std::make_shared<kiln::SkeletonDataAsset>("QuestBird");
    using Q = QuestActivationButtonLogic;
    asset->AddAnimation({Q::kIdle, 1.2f, {}});
    asset->AddAnimation({Q::kIdleBlink, 1.2f, {}});
    asset->AddAnimation({Q::kUp, 0.4f, {}});
    // The sound event sits 0.1 s into the 0.5 s flight loop, so the flap is heard once per loop.
    asset->AddAnimation({Q::kFly, 0.5f, {{Q::kSoundEvent, 0.1f}}});
    asset->AddAnimation({Q::kDown, 0.4f, {}});
    asset->AddAnimation({Q::kAction, 1.6f, {}});
    return asset;
  }();
  return data;
}

kiln::Transform* SkeletonTransform(AnimatedButton& bird) {
  return bird.ButtonSkeleton() ? &bird.ButtonSkeleton()->GetTransform() : nullptr;
}

// Changes x alone, to mirror the bird; HideAnimation later reads its sign to choose the side of
// the exit.
void SetSkeletonFacing(AnimatedButton& bird, float x) {
  if (kiln::Transform* t = SkeletonTransform(bird)) {
    kiln::Vector3 scale = t->LocalScale();
    t->SetLocalScale({x, scale.y, scale.z});
  }
}
}  // namespace

QuestActivationButtonLogic::QuestActivationButtonLogic(Settings& settings, QuestLogic& questLogic)
    : settings_(settings), questLogic_(questLogic) {}

QuestActivationButtonLogic::~QuestActivationButtonLogic() {
  if (currentTween_.IsActive()) currentTween_.Kill();
}

// Drops the cached values so that the next getter reads the preferences again.
void QuestActivationButtonLogic::ResetLoadedData() {
  showed_.reset();
  transformData_.reset();
}

bool QuestActivationButtonLogic::QuestActivationShowed() {
  // Read from the preferences once and then served from the cache, which the setter keeps in step.
  if (!showed_) showed_ = Corvane::Utils::PlayerPrefsExtensions::GetBool(PlayerPrefsKeys::QuestActivationShowed(), false);
  return *showed_;
}

void QuestActivationButtonLogic::QuestActivationShowed(bool value) {
  showed_ = value;
  Corvane::Utils::PlayerPrefsExtensions::SetBool(PlayerPrefsKeys::QuestActivationShowed(), value);
}

QuestActivationButtonLogic::TransformData QuestActivationButtonLogic::ButtonTransformData() {
  if (!transformData_) {
    TransformData data;
    const std::string text = kiln::PlayerPrefs::GetString(PlayerPrefsKeys::QuestActivationButtonTransformData(), "");
    if (!text.empty() && !kiln::JsonUtility::FromJsonOverwrite(text, data)) {
      kiln::Log::Warning(std::string(kTag) + "The stored bird placement does not read; it is taken as none");
      // A failed parse may have filled some fields already, so the whole value is reset. The
      // result is cached, so the warning isn't repeated on each call.
      data = {};
    }
    transformData_ = data;
  }
  return *transformData_;
}

void QuestActivationButtonLogic::ButtonTransformData(const TransformData& value) {
  transformData_ = value;
  // Writing this key also turns FirstQuestActivationShow to false.
  kiln::PlayerPrefs::SetString(PlayerPrefsKeys::QuestActivationButtonTransformData(), kiln::JsonUtility::ToJson(value));
}

bool QuestActivationButtonLogic::FirstQuestActivationShow() {
  // Told by the key: a bird may well have landed at the world origin.
  return !kiln::PlayerPrefs::HasKey(PlayerPrefsKeys::QuestActivationButtonTransformData());
}

bool QuestActivationButtonLogic::TutorialCompleted() {
  return !Corvane::Tutorials::TutorialSetting::IsActive(TutorialType::QuestActivation);
}

bool QuestActivationButtonLogic::CanShowTutorial(int levelId) const {
  // Looks one level ahead: with StartLevel 10 the tutorial is possible from levelId 9.
  return !TutorialCompleted() && levelId + 1 >= settings_.StartLevel;
}

QuestActivationButtonLogic::ScreenBox QuestActivationButtonLogic::ScreenCorners() {
  ScreenBox box{0, 10, 0, 10};
  if (Corvane::Screens::ScreensRouter::IsNull()) return box;
  kiln::RectTransform* rect = Corvane::Screens::ScreensRouter::Instance()->RectTransform();
  if (!rect) return box;
  kiln::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Starts from a real corner rather than from the default box, whose 0 and 10 would otherwise
  // leak into the minimum and maximum.
  box = {corners[0].x, corners[0].x, corners[0].y, corners[0].y};
  for (const auto& c : corners) {
    box.x0 = std::min(box.x0, c.x);
    box.x1 = std::max(box.x1, c.x);
    box.y0 = std::min(box.y0, c.y);
    box.y1 = std::max(box.y1, c.y);
  }
  return box;
}

// Takes a bird from the pool and puts it into a known state; position and scale are left to the
// caller. Does nothing while a bird is held, and leaves bird_ empty when the pool gives none, so
// callers check bird_ afterwards.
void QuestActivationButtonLogic::CreateButton(kiln::Transform* parent) {
  if (bird_) return;
  using namespace Corvane::Modules::UIConstructor;
  // The click holds a weak handle, so a click that comes after this object is gone does nothing.
  std::weak_ptr<QuestActivationButtonLogic*> weak = self_;
  auto click = std::make_shared<Elements::Configs::UIElementButtonConfig>([weak] {
    if (auto self = weak.lock()) (*self)->questLogic_.ActivateQuest();
  });
  ElementRoot::Configs::UIElementRootQuestActivationButtonConfig config(click);
  auto* root = dynamic_cast<AnimatedButton*>(UIElementsPool::Instance()->GetPoolItem(config, parent));
  if (!root) {
    kiln::Log::Error(std::string(kTag) + "The pool has no quest bird");
    return;
  }
  bird_ = root;
  if (auto* rect = kiln::GetRectTransform(root->GetGameObject())) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(kBirdSize);
  }
  // The bird sits over the board, outside any layout of its parent.
  auto* element = root->GetGameObject().GetComponent<kiln::LayoutElement>();
  // A bird from the pool may already carry the component from an earlier use.
  if (!element) element = root->GetGameObject().AddComponent<kiln::LayoutElement>();
  element->ignoreLayout = true;
  // Rotation, facing and the button's state may be left over from the last flight:
  // HideQuestActivationButton, for one, leaves the button disabled.
  root->GetTransform().SetLocalEulerAngles({0, 0, 0});
  SetSkeletonFacing(*root, 1);
  SetInteractable(true);
  if (kiln::SkeletonGraphic* skeleton = root->ButtonSkeleton()) {
    // A reused skeleton that already has this asset skips the forced initialization.
    if (skeleton->skeletonDataAsset != BirdData()) {
      skeleton->skeletonDataAsset = BirdData();
      skeleton->Initialize(true);
    }
    skeleton->SetColor({0.98f, 0.62f, 0.22f, 1});
    soundSubscription_ = skeleton->GetAnimationState().OnEvent.Add([](kiln::TrackEntry&, const kiln::SkeletonEventData& e) {
      if (e.name == kSoundEvent) Play(AudioType::QuestBirdFly);
    });
  }
}

void QuestActivationButtonLogic::SetInteractable(bool value) {
  if (bird_ && bird_->Button()) bird_->Button()->interactable = value;
}

// Queues a looping animation behind the current one on track 0, where SetAnimation would cut the
// current one off.
void QuestActivationButtonLogic::QueueAnimation(const char* name) {
  if (bird_ && bird_->ButtonSkeleton()) bird_->ButtonSkeleton()->GetAnimationState().AddAnimation(0, name, true, 0);
}

void QuestActivationButtonLogic::SubscribeIdle() {
  if (!bird_ || !bird_->ButtonSkeleton()) return;
  // The handler captures this directly, so the subscription must be reset before the bird goes
  // back to the pool.
  idleSubscription_ = bird_->ButtonSkeleton()->GetAnimationState().Complete.Add([this](kiln::TrackEntry&) {
    OnIdleAnimationComplete();
  });
}

// Runs at each completed loop and queues the next one. With blinkPeriod_ 4 and actionPeriod_ 9,
// counts 0 to 3 queue kIdle, count 4 queues kIdleBlink and draws a new blink period, and count 9
// queues kAction and starts again from 0.
void QuestActivationButtonLogic::OnIdleAnimationComplete() {
  auto& stream = kiln::Random::Stream("QuestBird");
  if (playedIdles_ >= actionPeriod_) {
    playedIdles_ = 0;
    actionPeriod_ = kiln::Random::Range(stream, 8, 14);
    QueueAnimation(kAction);
    return;
  }
  // The test for zero matters because 0 is divisible by any period: without it a blink would
  // follow right after every action.
  if (playedIdles_ > 0 && playedIdles_ % blinkPeriod_ == 0) {
    blinkPeriod_ = kiln::Random::Range(stream, 4, 7);
    QueueAnimation(kIdleBlink);
  } else {
    QueueAnimation(kIdle);
  }
  ++playedIdles_;
}

void QuestActivationButtonLogic::RequestTutorial() {
  Corvane::Tutorials::TutorialsController::Instance()->SetEvent(TutorialType::QuestActivation);
}

// Ends a flight in, once. showCompletion_ serves as the flag for an unfinished flight; clearing it
// first makes a second call return at once, so the screen is unlocked once per lock. With full
// false the lock is given back but the bird stays unclickable and doesn't start idling.
void QuestActivationButtonLogic::CompleteShow(bool full) {
  if (!showCompletion_) return;
  showCompletion_ = nullptr;
  if (lockedForTutorial_) {
    lockedForTutorial_ = false;
    if (!Corvane::Screens::ScreensRouter::IsNull()) Corvane::Screens::ScreensRouter::Instance()->UnlockScreen();
  }
  if (!full) return;
  SetInteractable(true);
  QueueAnimation(kIdle);
  SubscribeIdle();
  RequestTutorial();
}

// Builds the entrance: the bird peeks in from the left edge for 2 s, slips back, then flies a
// curve to the stored placement and lands. The placement must be stored before this is called.
// Without a bird the sequence is empty.
kiln::Sequence QuestActivationButtonLogic::ShowAnimation() {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  AnimatedButton* bird = bird_.Get();
  if (!bird) return sequence;
  kiln::Transform& t = bird->GetTransform();
  const ScreenBox box = ScreenCorners();
  const float unit = box.Unit();
  const float w = box.x1 - box.x0;
  const float h = box.y1 - box.y0;
  const TransformData target = ButtonTransformData();
  // Both points lie left of the screen edge. With x0 = 0, y0 = 0, h = 10 and a unit of 1, p1 is
  // (-0.6, 2.5) and p0 is (-2.1, 2.5).
  const kiln::Vector3 p1{box.x0 - 0.6f * unit, box.y0 + 0.25f * h, 0};
  const kiln::Vector3 p0 = p1 - kiln::Vector3{1.5f * unit, 0, 0};
  t.SetPosition(p0);
  t.SetLocalEulerAngles({0, 0, -50});
  t.SetLocalScale({3, 3, 3});
  SetSkeletonFacing(*bird, -1);
  if (auto* skeleton = bird->ButtonSkeleton()) skeleton->GetAnimationState().SetAnimation(0, kIdleBlink, true);

  // The callbacks run later, when the bird may be gone, so they go through this reference and test
  // it.
  kiln::Ref<AnimatedButton> ref = bird;
  sequence.AppendCallback([] { Play(AudioType::QuestBirdShow); });
  sequence.Append(kiln::DoMove(t, p1, 0.5f));
  sequence.AppendInterval(2);
  sequence.AppendCallback([] { Play(AudioType::QuestBirdHide); });
  sequence.Append(kiln::DoMove(t, p0, 0.5f));
  sequence.Join(kiln::DoLocalRotate(t, {0, 0, 0}, 0.5f));
  sequence.AppendCallback([ref] {
    if (!ref) return;
    if (auto* skeleton = ref->ButtonSkeleton()) skeleton->GetAnimationState().SetAnimation(0, kFly, true);
    kiln::Transform& bt = ref->GetTransform();
    // Shrinks the peeking scale of 3 to 2.4 before the flight scales it on to the stored size.
    bt.SetLocalScale(bt.LocalScale() * 0.8f);
  });
  const kiln::Vector3 end = target.GlobalPosition;
  const std::vector<kiln::Vector3> path{{box.x0, box.y0 + 0.14f * h, 0},
                                        {box.x0 + 0.75f * w, box.y0 + 0.45f * h, 0},
                                        {end.x + 0.5f * unit, end.y + 0.2f * unit, 0},
                                        end};
  // Uses the straight distance from p1, not the length of the curve, so the real speed along the
  // path is higher than kFlightSpeed.
  const float duration = kiln::Vector3::Distance(end, p1) / (kFlightSpeed * unit);
  kiln::PathTween flight = kiln::DoPath(t, path, duration, kiln::PathType::CatmullRom, kiln::PathMode::Sidescroller2D, 10);
  flight.OnWaypointChange([ref](int waypoint) {
    // The bird turns to face the board as it passes the middle of the screen.
    if (waypoint == 2 && ref) SetSkeletonFacing(*ref, 1);
  });
  sequence.Append(flight);
  // Joined to the flight with the same duration, so the bird reaches its final size as it arrives.
  sequence.Join(kiln::DoScale(t, target.LocalScale, duration));
  sequence.AppendCallback([ref] {
    if (!ref) return;
    ref->GetTransform().SetLocalEulerAngles({0, 0, 0});
    if (auto* skeleton = ref->ButtonSkeleton()) skeleton->GetAnimationState().SetAnimation(0, kDown, false);
    Play(AudioType::QuestBirdDown);
  });
  const float downEnd = BirdData()->FindAnimation(kDown)->duration;
  // The landing lasts 0.4 s and the sequence ends after 0.2 s of it. CompleteShow then queues
  // kIdle behind kDown, so the landing still plays out.
  sequence.AppendInterval(downEnd / 2);
  return sequence;
}

// State is stored before the bird is created, so if the pool has none now,
// TryToContinueShowActivationOfQuest can still place one later. Shown at level 11, the delay
// starts from level 12, and until then the bird may be restored.
void QuestActivationButtonLogic::ShowActivationButtonOfQuest(int currentLevelId, TransformData buttonTransformData,
                                                             kiln::Transform* parent) {
  QuestActivationShowed(true);
  questLogic_.Delay().CurrentDelayStartsFromLevel(currentLevelId + 1);
  ButtonTransformData(buttonTransformData);
  CreateButton(parent);
  // Leaves before the screen is locked, because without a bird no flight would end and unlock it.
  if (!bird_) return;
  // Stays off until CompleteShow(true) runs at the end of the flight.
  SetInteractable(false);
  if (!TutorialCompleted() && !Corvane::Screens::ScreensRouter::IsNull()) {
    Corvane::Screens::ScreensRouter::Instance()->LockScreen();
    lockedForTutorial_ = true;
  }
  // An empty function is enough, since CompleteShow tests whether it is set and never calls it. It
  // has to be set before the tween can complete.
  showCompletion_ = [] {};
  currentTween_ = ShowAnimation();
  std::weak_ptr<QuestActivationButtonLogic*> weak = self_;
  currentTween_.OnComplete([weak] {
    if (auto self = weak.lock()) (*self)->CompleteShow(true);
  });
}

void QuestActivationButtonLogic::TryToContinueShowActivationOfQuest(bool isSuitableLevel, int currentLevelId,
                                                                    kiln::Transform* parent) {
  // Restores the bird without a flight while the delay hasn't begun. On a suitable level past that
  // point a held bird is left as it is; on an unsuitable one it is released without the click
  // effect.
  if (isSuitableLevel && currentLevelId < questLogic_.Delay().CurrentDelayStartsFromLevel()) {
    CreateButton(parent);
    if (!bird_) return;
    const TransformData data = ButtonTransformData();
    bird_->GetTransform().SetPosition(data.GlobalPosition);
    bird_->GetTransform().SetLocalScale(data.LocalScale);
    if (auto* skeleton = bird_->ButtonSkeleton()) skeleton->GetAnimationState().SetAnimation(0, kIdle, true);
    SubscribeIdle();
    RequestTutorial();
    return;
  }
  if (!isSuitableLevel && bird_) ReleaseQuestActivationButton(false);
}

// The bird takes off on the spot, then flies up and out over one side. The move is inserted after
// the 0.4 s of kUp, so the whole takes 0.4 s plus duration, while the turn upright and the scaling
// start at once.
kiln::Sequence QuestActivationButtonLogic::HideAnimation() {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  AnimatedButton* bird = bird_.Get();
  if (!bird) return sequence;
  kiln::Transform& t = bird->GetTransform();
  const ScreenBox box = ScreenCorners();
  const kiln::Transform* skeleton = SkeletonTransform(*bird);
  const bool facesRight = !skeleton || skeleton->LocalScale().x > 0;
  float r = 0;
  if (auto* rect = bird->ButtonSkeleton() ? kiln::GetRectTransform(bird->ButtonSkeleton()->GetGameObject()) : nullptr)
    r = rect->GetRect().x;
  const float s = t.LossyScale().x;
  const kiln::Vector3 position = t.Position();
  // A positive x scale leaves over the left edge, a negative one over the right. With r = -75 and
  // s = 0.01 the offset is -0.75, so the exit lies 0.75 beyond x0 or x1.
  const kiln::Vector3 exit{facesRight ? box.x0 + r * s : box.x1 - r * s, position.y + 1.5f * box.Unit(), position.z};
  const float duration = kiln::Vector3::Distance(exit, position) / (kFlightSpeed * box.Unit());
  if (auto* graphic = bird->ButtonSkeleton()) {
    graphic->GetAnimationState().SetAnimation(0, kUp, false);
    graphic->GetAnimationState().AddAnimation(0, kFly, true, 0);
  }
  sequence.Join(kiln::DoLocalRotate(t, {0, 0, 0}, 0.15f * duration));
  sequence.Join(kiln::DoScale(t, ButtonTransformData().LocalScale, duration));
  sequence.Insert(BirdData()->FindAnimation(kUp)->duration, kiln::DoMove(t, exit, duration));
  return sequence;
}

void QuestActivationButtonLogic::HideQuestActivationButton() {
  if (!bird_) return;
  SetInteractable(false);
  // Releases the screen lock of an unfinished flight in before its tween is killed, as the killed
  // tween would no longer do it.
  CompleteShow(false);
  // Otherwise the idle handler would queue idle loops behind the flight out.
  idleSubscription_.Reset();
  currentTween_.Kill();
  currentTween_ = HideAnimation();
  std::weak_ptr<QuestActivationButtonLogic*> weak = self_;
  currentTween_.OnComplete([weak] {
    // The bird goes back to the pool once the flight out has finished; the missed activation is
    // tracked right away, at its start.
    if (auto self = weak.lock()) (*self)->ReleaseQuestActivationButton(false);
  });
  Corvane::Modules::Analytics::AnalyticsHelper::Events::TrackMissedQuestActivation(questLogic_.LevelsToCalculateQuest());
}

// Gives the bird back at once and returns a sequence the caller can wait on. After a click it is
// delayed by the effect's lifetime; otherwise, or without a bird or an effect, it is empty.
kiln::Sequence QuestActivationButtonLogic::ReleaseQuestActivationButton(bool afterClick) {
  // Only the unlock of an unfinished flight in: the bird is going, so it neither
  // idles nor asks for its tutorial.
  CompleteShow(false);
  if (currentTween_.IsActive()) currentTween_.Kill();
  currentTween_ = {};
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  AnimatedButton* bird = bird_.Get();
  if (afterClick && bird) {
    using Corvane::Views::VFX::VfxPool;
    if (!VfxPool::IsNull()) {
      // The effect hangs on the bird's parent, not on the bird, which returns to the pool while
      // the effect still plays.
      auto* effect = VfxPool::Instance()->GetPoolItem(Corvane::Views::VFX::VfxType::QuestActivation,
                                                      bird->GetTransform().Parent(), true);
      if (effect) {
        // Lifts the effect above the bird's position in proportion to its size: a scale of 2 and a
        // unit of 1 give 0.6.
        const kiln::Vector3 up{0, 0.3f * ButtonTransformData().LocalScale.y * ScreenCorners().Unit(), 0};
        effect->GetTransform().SetPosition(bird->GetTransform().Position() + up);
        sequence.SetDelay(effect->lifeTime);
      }
    }
    Play(AudioType::QuestBirdClick);
  }
  if (bird) {
    // Both handlers must be off before the pool can hand the same bird out again, or they would
    // react to its next use.
    soundSubscription_.Reset();
    idleSubscription_.Reset();
    if (!UIElementsPool::IsNull()) UIElementsPool::Instance()->ReleasePoolItem(bird);
    // With the reference cleared, CreateButton can take a new bird.
    bird_ = nullptr;
  }
  return sequence;
}

}  // namespace Corvane::Modules::Quests

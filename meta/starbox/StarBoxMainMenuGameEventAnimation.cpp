/*
 * Builds one sequence out of the base animation, a pooled star's flight and the widget's own
 * update, in that order. Positions and star counts are read while the sequence is built, not while
 * it plays. Without a view, a button or a pool the flight is left out, and a widget that exists
 * still gets its update.
 */
#include "meta/starbox/StarBoxMainMenuGameEventAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "meta/mainmenu/MainMenuGameEventIconPool.h"
#include "meta/starbox/StarBoxMainMenuGameEventView.h"
#include "meta/MetaSound.h"
#include "shell/mainscreen/PlayGameButton.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

namespace {
using Corvane::Audio::AudioActionType;
}  // namespace

kiln::Tween StarBoxMainMenuGameEventAnimation::StartAnimation(std::function<void(bool)> continueAnimationSequence) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::Tween base = BaseMainMenuGameEventAnimation::StartAnimation(continueAnimationSequence);
  if (base.IsActive()) sequence.Append(base);
  auto* view = dynamic_cast<StarBoxMainMenuGameEventView*>(view_.Get());
  PlayGameButton* button = playGameButton_.Get();
  auto* pool = MainMenuGameEventIconPool::Instance();
  MainMenuGameEventIcon* icon = (view && button && pool) ? pool->GetPoolItem(GameEvent::StarBox) : nullptr;
  if (icon && view->StarIcon()) {
    kiln::Transform& star = icon->GetTransform();
    const kiln::Vector3 start = button->GetTransform().Position();
    star.SetPosition(start);
    // Applied at once, during building, so the star doesn't show over the button while the base
    // animation plays.
    star.SetLocalScale({0, 0, 0});
    kiln::CanvasGroup* group = icon->CanvasGroup();
    if (group) group->alpha = 0;
    sequence.AppendCallback([] { Corvane::Meta::PlaySound(AudioActionType::StarBoxEventStarShow); });
    if (group) sequence.Append(kiln::DoFade(*group, 1, 0.3f));
    sequence.Join(kiln::DoScale(star, 1.3f, 0.3f));
    sequence.Join(kiln::DoMoveY(star, 1, 0.3f).SetRelative());
    sequence.Append(kiln::DoScale(star, 0.8f, 0.15f));
    sequence.Append(kiln::DoScale(star, 1.0f, 0.15f));
    sequence.AppendCallback([] { Corvane::Meta::PlaySound(AudioActionType::StarBoxEventStarFly); });
    sequence.AppendInterval(0.3f);
    // The path starts one unit above the button, where the relative move left the star. With p0 at
    // (0, 0) and the target at (4, 6), the middle point is (2.5, 3): the extra half unit in x
    // bends the curve.
    const kiln::Vector3 p0{start.x, start.y + 1, 0};
    const kiln::Vector3 target = view->StarIcon()->Position();
    const kiln::Vector3 p2{target.x, target.y, 0};
    const kiln::Vector3 p1{(p0.x + p2.x) / 2 + 0.5f, (p0.y + p2.y) / 2, 0};
    sequence.Append(kiln::DoPath(star, {p0, p1, p2}, 0.7f, kiln::PathType::CatmullRom, kiln::PathMode::TopDown2D, 10));
    // InQuint follows the fifth power of time: halfway through, only about 3% of the shrink is
    // done, so the star stays big until shortly before it reaches the box.
    sequence.Join(kiln::DoScale(star, 0.3f, 0.7f).SetEase(kiln::Ease::InQuint));
    if (group) sequence.Join(kiln::DoFade(*group, 0, 0.7f).SetEase(kiln::Ease::InQuint));
    sequence.Join(kiln::DoRotate(star, {0, 0, 45}, 0.7f));
    // The icon may be gone by the time the callback runs; a live one goes back to the pool.
    kiln::Ref<MainMenuGameEventIcon> flown = icon;
    sequence.AppendCallback([flown] {
      Corvane::Meta::PlaySound(AudioActionType::StarBoxEventStarFlyFinish);
      auto* icons = MainMenuGameEventIconPool::Instance();
      if (MainMenuGameEventIcon* item = flown.Get(); item && icons) icons->ReleasePoolItem(item);
    });
  }
  if (BaseMainMenuGameEventView* shown = view_.Get()) {
    kiln::Tween widget = shown->UpdateViewState(*gameEvent_);
    if (widget.IsActive()) sequence.Append(widget);
  }
  return sequence;
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations

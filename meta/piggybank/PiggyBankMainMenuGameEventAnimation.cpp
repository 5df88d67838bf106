/*
 * Builds the tween sequence that shows a level's coins going into the piggy bank. The base
 * animation comes first, then the start sound, the flight and the update of the widget's count.
 */
#include "meta/piggybank/PiggyBankMainMenuGameEventAnimation.h"

#include "engine/tween/Tweening.h"
#include "meta/mainmenu/PiggyBankMainMenuGameEvent.h"
#include "meta/MetaSound.h"
#include "shell/effects/collect/CollectItemsVfxManager.h"
#include "shell/mainscreen/PlayGameButton.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

namespace {
using Corvane::Audio::AudioActionType;
}  // namespace

kiln::Tween PiggyBankMainMenuGameEventAnimation::StartAnimation(std::function<void(bool)> continueAnimationSequence) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::Tween base = BaseMainMenuGameEventAnimation::StartAnimation(continueAnimationSequence);
  if (base.IsActive()) sequence.Append(base);
  // With another kind of record, or with the widget gone, the sequence holds at most the base
  // animation.
  auto record = std::dynamic_pointer_cast<const PiggyBankMainMenuGameEvent>(gameEvent_);
  BaseMainMenuGameEventView* view = view_.Get();
  if (!record || !view) return sequence;
  // The callbacks run later, so the widget is held by a Ref that is tested on use, while the
  // shared pointer keeps the record alive.
  kiln::Ref<BaseMainMenuGameEventView> widget = view_;
  auto update = [widget, record] {
    if (BaseMainMenuGameEventView* w = widget.Get()) w->UpdateViewState(*record);
  };
  sequence.AppendCallback([] { Corvane::Meta::PlaySound(AudioActionType::CoinsFly); });
  PlayGameButton* button = playGameButton_.Get();
  // Without a Play button the flight still runs, from a default position.
  const kiln::Vector3 from = button ? button->GetTransform().Position() : kiln::Vector3{};
  using Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager;
  auto arrived = [update] {
    update();
    Corvane::Meta::PlaySound(AudioActionType::CoinsFlyFinish);
  };
  kiln::Sequence flight = CollectItemsVfxManager::Instance().Show(
      Corvane::Models::PlayerItem::Coins, from, view->GetTransform().Position(), record->CoinsReward,
      record->IsFull ? Corvane::Views::VFX::VfxType::PiggyBankCollectCoinFail
                     : Corvane::Views::VFX::VfxType::PiggyBankCollectCoin,
      arrived, true, false, nullptr);
  // Without icons to fly (no reward, no effect) the count still catches up.
  if (flight.Duration() > 0) sequence.Append(flight);
  else sequence.AppendCallback(arrived);
  // A second update does no harm to the number, because the widget reads it afresh from the
  // inventory.
  sequence.OnKill(update);
  return sequence;
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations

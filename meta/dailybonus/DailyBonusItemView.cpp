/*
 * Ties together a card's header, face and status mark, passing the same opened and received state
 * to each and merging their sequences into one. Setup stores that state, ShowAnimation reads it,
 * and UnlockAnimation and CompletedAnimation advance it as the card is opened and then claimed.
 * Any of the three parts may be missing and is then left out.
 */
#include "meta/dailybonus/DailyBonusItemView.h"

#include "engine/tween/Tweening.h"

namespace Corvane::Views::DailyBonus {

void DailyBonusItemView::Setup(const Corvane::Modules::DailyBonus::DailyBonusItem& data, bool opened, bool received,
                               bool showHeader, bool showAll) {
  data_ = data;
  opened_ = opened;
  received_ = received;
  showHeader_ = showHeader;
  showAll_ = showAll;
  // The header's current flag means opened but not yet received.
  if (auto* header = headerView.Get()) header->Setup(data.BonusType(), opened && !received, data.PaymentItem, showHeader);
  if (auto* content = contentView.Get()) {
    const auto type = data.View.RewardType();
    auto icon = rewardIcons.find(type);
    // A reward type with no entry in rewardIcons gets a null picture.
    content->Setup(icon != rewardIcons.end() ? icon->second : nullptr, type, data.View.Amount);
  }
  if (auto* status = statusView.Get()) status->ResetView();
}

kiln::Sequence DailyBonusItemView::ShowAnimation() {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (!showAll_ && !opened_) {
    // The locked card keeps its face; only its lock shows.
    if (auto* status = statusView.Get()) sequence.Join(status->ShowAnimation(opened_, received_));
    return sequence;
  }
  if (auto* content = contentView.Get()) sequence.Join(content->ShowAnimation(opened_));
  // A received card shows its tick without a header, matching the state that CompletedAnimation
  // leaves.
  if (auto* header = headerView.Get(); header && !received_) sequence.Join(header->ShowAnimation(opened_));
  if (auto* status = statusView.Get()) sequence.Join(status->ShowAnimation(opened_, received_));
  return sequence;
}

kiln::Sequence DailyBonusItemView::CompletedAnimation() {
  received_ = true;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (auto* status = statusView.Get()) sequence.Join(status->CompletionAnimation());
  if (auto* header = headerView.Get()) sequence.Join(header->CompletionAnimation());
  return sequence;
}

kiln::Sequence DailyBonusItemView::UnlockAnimation() {
  // The state changes at once, not when the sequence ends, so later calls already see the card as
  // opened.
  opened_ = true;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  auto* content = contentView.Get();
  // When locked rewards were not shown, the face still has its holder. A first flip reveals the
  // reward on the locked face, and the second turns to the unlocked one, 0.88 s in all instead of
  // 0.44 s.
  if (content && !showAll_) sequence.Append(content->ShowAnimation(false));
  kiln::Sequence unlock = kiln::Tweening::NewSequence();
  if (content) unlock.Join(content->UnlockAnimation());
  if (auto* status = statusView.Get()) unlock.Join(status->UnlockAnimation());
  if (auto* header = headerView.Get()) unlock.Join(header->UnlockAnimation());
  // Appended as one group, so the lock and header change together with the second flip rather than
  // during the first.
  sequence.Append(unlock);
  return sequence;
}

void DailyBonusItemView::OnClick() {
  if (!onClick) return;
  auto* content = contentView.Get();
  // The handler gets this card and the position of its reward icon, or the card's own position
  // without a content view.
  onClick(this, content ? content->IconPosition() : GetTransform().Position());
}

}  // namespace Corvane::Views::DailyBonus

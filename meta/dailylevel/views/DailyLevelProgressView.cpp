/*
 * Keeps the potion's star count and draws it as fill and text. UpdateView loads both numbers from
 * the record; AddStars then raises only the shown count, star by star.
 */
#include "meta/dailylevel/views/DailyLevelProgressView.h"

#include <string>

#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Modules::DailyLevel::Views {

void DailyLevelProgressView::UpdateView(const DailyLevelInfo& info) {
  currentStars_ = info.PotionStarsCount;
  neededStars_ = info.PotionMaxStarsCount;
  // An index without an icon keeps the former sprites, while the counts still change.
  if (info.PotionIndex >= 0 && info.PotionIndex < MaxPotionCount()) {
    const kiln::SpritePtr& sprite = potionIcons[static_cast<size_t>(info.PotionIndex)];
    if (auto* image = potionImage.Get()) image->SetSprite(sprite);
    if (auto* fill = potionProgressImage.Get()) fill->SetSprite(sprite);
  }
  Refresh();
}

void DailyLevelProgressView::AddStars(int count) {
  if (kiln::Transform* icon = starsProgressIcon.Get()) {
    // Finishes a pulse still running on this icon, found through SetTarget below, so two pulses
    // never scale it together.
    kiln::Tweening::CompleteTarget(icon);
    kiln::Sequence pulse = kiln::Tweening::NewSequence();
    pulse.Append(kiln::DoScale(*icon, kPulseScale, kPulseDuration));
    pulse.Append(kiln::DoScale(*icon, 1.0f, kPulseDuration));
    pulse.SetTarget(icon);
  }
  currentStars_ += count;
  Refresh();
}

void DailyLevelProgressView::Refresh() {
  // 3 of 12 stars fill 0.25; a need of zero gives an empty potion instead of a division by zero.
  if (auto* fill = potionProgressImage.Get())
    fill->SetFillAmount(neededStars_ > 0 ? static_cast<float>(currentStars_) / static_cast<float>(neededStars_) : 0.0f);
  if (auto* text = starsProgressText.Get())
    text->SetText(std::to_string(currentStars_) + "/" + std::to_string(neededStars_));
}

}  // namespace Corvane::Modules::DailyLevel::Views

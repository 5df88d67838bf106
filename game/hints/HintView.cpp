/*
 * Drives one hint button: inventory state comes in through UpdateViews, and presses go out as two
 * events. OnEnable subscribes to count changes and also refreshes at once, since changes made
 * while the button was disabled went unheard. OnDisable ends that subscription, while the press
 * subscription made in Awake stays.
 */
#include "game/hints/HintView.h"

#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "game/tutorials/TutorialsController.h"

namespace Corvane::Screens::Game::Hints {

namespace {
using Corvane::Models::PlayerItem;
using Corvane::Tutorials::TutorialType;

void SetActive(const kiln::Ref<kiln::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void HintView::Awake() {
  if (auto* pressed = button.Get())
    press_ = pressed->OnClick.Add([this] {
      OnUse();
      OnClick();
    });
}

void HintView::OnEnable() {
  countChanged_ = Corvane::Models::Data::PlayerInventory::Instance().HintsCountChanged.Add([this] { UpdateViews(); });
  UpdateViews();
}

void HintView::OnDisable() { countChanged_.Reset(); }

bool HintView::IsUnlocked() const { return Corvane::Models::Data::PlayerInventory::Instance().IsHintUnlocked(playerItem); }

void HintView::UpdateViews() {
  const bool unlocked = IsUnlocked();
  SetActive(contentView, unlocked);
  const int count = Corvane::Models::Data::PlayerInventory::Instance().HintCount(playerItem);
  // At most one badge shows: a count of 3 turns on the first, a count of 0 the second.
  SetActive(hintCountPanel, count > 0);
  if (hintCountText) hintCountText->SetText(std::to_string(count));
  SetActive(hintCostPanel, count == 0);
  if (hintCostText) {
    // An item without settings shows a price of 0.
    const auto* settings =
        Corvane::Models::Data::Settings::GameSettings::Instance().HintsSettings.GetHintSettings(playerItem);
    hintCostText->SetText(std::to_string(settings ? settings->HintPrice : 0));
  }
  // Sent on every refresh while unlocked, so again after each count change and not just at the
  // unlock.
  if (unlocked) Corvane::Tutorials::TutorialsController::Instance()->SetEvent(TransformPlayerItemToTutorialType(playerItem));
}

void HintView::OnUse() {
  if (IsUnlocked()) Use.Raise(playerItem);
}

void HintView::OnClick() {
  if (IsUnlocked()) EventClick.Raise();
}

TutorialType HintView::TransformPlayerItemToTutorialType(PlayerItem item) {
  switch (item) {
    case PlayerItem::Lightning:
      return TutorialType::LightingHintButton;
    case PlayerItem::Wand:
      return TutorialType::WandHintButton;
    // Rocket has no case of its own and is reached here, as is any other item not listed, Firefly
    // included.
    default:
      return TutorialType::RocketHintButton;
  }
}

}  // namespace Corvane::Screens::Game::Hints

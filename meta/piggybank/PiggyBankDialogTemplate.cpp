/*
 * Builds the dialog's object tree in code and wires it to the controller on the root. Parts are
 * created under the panel and given their components, and those the controller has to change later
 * are stored in its public fields. Positions are fractions of the panel, counted from its bottom
 * left corner. Coins, limits and time left are not filled in here; they are left to the
 * controller.
 */
#include "meta/piggybank/PiggyBankDialogTemplate.h"

#include <memory>

#include "engine/media/SkeletonDataAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "meta/piggybank/PiggyBankDialogController.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/ui/ButtonAction.h"

namespace Corvane::Dialogs {

namespace {
using T = DialogTemplates;

// The bar and the wide buttons are centred on the 900 wide panel, at 450. The 700 wide bar
// therefore runs from 100 to 800, and a 560 wide button from 170 to 730.
constexpr kiln::Vector2 kPanelSize{900, 1200};
constexpr kiln::Vector2 kWideButton{560, 130};
constexpr kiln::Color kPiggy{0.95f, 0.62f, 0.7f, 1};
constexpr kiln::Color kBar{0.3f, 0.26f, 0.2f, 1};
constexpr kiln::Color kFill{0.96f, 0.76f, 0.2f, 1};
constexpr kiln::Color kMarker{0.75f, 0.2f, 0.2f, 1};
constexpr float kBarWidth = 700;

// Makes a centred bold label as an object of its own. Raycasts are off so that the text takes no
// taps from what lies under it.
kiln::RichTextLabel* Label(kiln::RectTransform& panel, const char* name, kiln::Vector2 at, kiln::Vector2 size,
                           float fontSize) {
  kiln::RectTransform* rect = kiln::CreateAnchoredUIObject(name, &panel, at, size);
  auto* label = rect->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->SetAlignment(kiln::TextAlignment::Center);
  label->SetFontSize(fontSize);
  label->SetFontStyle(kiln::FontStyles::Bold);
  label->SetColor({0.16f, 0.2f, 0.16f, 1});
  label->raycastTarget = false;
  return label;
}

// The component sits on the label's own object and is pointed at that label directly. Call it once
// for a label, as a second call would add a second component.
Extensions::Localization::LocalizedComponent* Localized(kiln::RichTextLabel* label) {
  auto* localized = label->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  localized->label_ = label;
  return localized;
}
}  // namespace

void PiggyBankDialogTemplate::Build(kiln::GameObject& root) {
  kiln::RectTransform* panel = T::Panel(root, DialogType::PiggyBank, kPanelSize);
  // The root must carry the controller by now: the fields below are written through this pointer
  // without a test.
  auto* dialog = root.GetComponent<PiggyBankDialogController>();
  T::PanelText(*panel, "Title", "Dialog.PiggyBank.Title", 0.89f, 0.97f, 60)->SetFontStyle(kiln::FontStyles::Bold);

  kiln::RectTransform* piggy = kiln::CreateAnchoredUIObject("Piggy", panel, {0.5f, 0.68f}, {300, 260});
  auto* image = piggy->GetGameObject().AddComponent<kiln::Image>();
  // The sprite has the same 300 by 260 size as its rectangle, so it is not stretched.
  image->SetSprite(kiln::Sprite::Create("piggy_disc", 300, 260));
  image->SetColor(kPiggy);
  image->raycastTarget = false;
  auto* graphic = kiln::CreateStretchedUIObject("Skeleton", piggy)->GetGameObject().AddComponent<kiln::SkeletonGraphic>();
  auto data = std::make_shared<kiln::SkeletonDataAsset>("PiggyBankDialog");
  // The names are the controller's own constants, so a rename there reaches the skeleton data too.
  data->AddAnimation({PiggyBankDialogController::kPiggyEmptyRigwellKey, 1.0f, {}});
  data->AddAnimation({PiggyBankDialogController::kPiggyFullRigwellKey, 1.0f, {}});
  graphic->skeletonDataAsset = data;
  // Alpha 0 keeps the skeleton transparent, so the tinted disc of the parent is what shows.
  graphic->SetColor({1, 1, 1, 0});
  graphic->raycastTarget = false;
  dialog->piggyRigwell = graphic;

  kiln::RectTransform* coins = kiln::CreateAnchoredUIObject("Coins", panel, {0.5f, 0.68f}, {300, 90});
  dialog->panelCoins = coins;
  // Both positions derive from where the coins were created: full is 40 units above empty. Moving
  // the coins' anchor needs no change here.
  dialog->emptyCoinsPosition = coins->AnchoredPosition();
  dialog->fullCoinsPosition = coins->AnchoredPosition() + kiln::Vector2{0, 40};
  auto* amount = coins->GetGameObject().AddComponent<kiln::RichTextLabel>();
  amount->SetAlignment(kiln::TextAlignment::Center);
  amount->SetFontSize(72);
  amount->SetFontStyle(kiln::FontStyles::Bold);
  amount->SetColor({0.3f, 0.12f, 0.16f, 1});
  amount->raycastTarget = false;
  dialog->coinsAmountText = amount;

  kiln::RectTransform* bar = kiln::CreateAnchoredUIObject("Progress", panel, {0.5f, 0.48f}, {kBarWidth, 44});
  bar->GetGameObject().AddComponent<kiln::Image>()->SetColor(kBar);
  auto* slider = bar->GetGameObject().AddComponent<kiln::Slider>();
  // The bar only displays the fill; the player cannot drag it.
  slider->interactable = false;
  kiln::RectTransform* fill = kiln::CreateStretchedUIObject("Fill", bar);
  fill->GetGameObject().AddComponent<kiln::Image>()->SetColor(kFill);
  slider->fillRect = fill;
  dialog->progressImage = slider;
  dialog->coinsRangeRect = bar;
  kiln::RectTransform* marker = kiln::CreateUIObject("MinMarker", bar);
  // Both anchors lie on the middle of the bar's left edge, so the marker's anchored x counts from
  // there: 0 is the left end and 350 the middle of the 700 wide bar.
  marker->SetAnchorMin({0, 0.5f});
  marker->SetAnchorMax({0, 0.5f});
  marker->SetSizeDelta({10, 70});
  marker->GetGameObject().AddComponent<kiln::Image>()->SetColor(kMarker);
  dialog->minCoinsTransform = marker;
  dialog->minCoinsToOpenText = Label(*panel, "Min", {0.3f, 0.42f}, {200, 50}, 36);
  // The centre is at 0.86 of 900, which is 774, so the 200 wide label ends at 874, still inside
  // the panel.
  dialog->maxCoinsToOpenText = Label(*panel, "Max", {0.86f, 0.42f}, {200, 50}, 36);

  dialog->messageText = Localized(T::PanelText(*panel, "Message", "", 0.27f, 0.38f, 38));
  kiln::RichTextLabel* timer = Label(*panel, "Timer", {0.5f, 0.82f}, {500, 50}, 36);
  auto* timerView = timer->GetGameObject().AddComponent<Corvane::Modules::Timer::TimerTextView>();
  timerView->text_ = timer;
  timerView->showDays = true;
  dialog->timerText = timerView;

  kiln::Button* confirm = T::PanelButton(*panel, "OpenButton", "", {0.5f, 0.14f}, kWideButton);
  // The click handler holds a Ref and tests it, so a tap after the controller is gone does
  // nothing.
  kiln::Ref<PiggyBankDialogController> self = dialog;
  confirm->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [self] {
    if (auto* d = self.Get()) d->OnBuy();
  };
  dialog->confirmButton = &confirm->GetGameObject();
  dialog->openButtonText = confirm->GetGameObject().GetComponentInChildren<Extensions::Localization::LocalizedComponent>(true);
  // It has the same place and size as the confirm button, so the two would cover each other if
  // both were active. The controller gets a reference to each to switch between them.
  kiln::Button* ad = T::PanelButton(*panel, "RewardedButton", "", {0.5f, 0.14f}, kWideButton);
  auto* rewarded = ad->GetGameObject().AddComponent<Corvane::Views::Shop::ShopRewardedButton>();
  rewarded->button = ad;
  rewarded->label = ad->GetGameObject().GetComponentInChildren<kiln::RichTextLabel>(true);
  dialog->shopRewardedButton = rewarded;

  kiln::Button* close = T::PanelButton(*panel, "CloseButton", "Dialog.Button.Close", {0.93f, 0.95f}, {96, 96});
  // A Ref to the base class is enough here, since closing needs nothing of the piggy bank.
  kiln::Ref<BaseDialogController> closing = dialog;
  close->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [closing] {
    if (auto* d = closing.Get()) d->CloseDialog();
  };
}

}  // namespace Corvane::Dialogs

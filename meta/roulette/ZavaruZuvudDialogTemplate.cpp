/*
 * Builds the roulette dialog's object tree in code and fills the controller's template fields with
 * references to what it made. Build makes the panel, lets BuildWheel cut the wheel into one sector
 * per configured prize, then adds labels, buttons and timer. It writes no spin counts or prices
 * and does not choose which prize a sector shows; that is done later through the stored references
 * by the controller, the spin button and the sector views. Clicks travel the other way, from a
 * ButtonAction on each button to a method of the controller or the spin button.
 */
#include "meta/roulette/ZavaruZuvudDialogTemplate.h"

#include <cmath>
#include <string>

#include "data/settings/GameSettings.h"
#include "engine/media/SkeletonDataAsset.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "foundation/localization/LocalizedComponent.h"
#include "meta/roulette/ZavaruZuvudDialogController.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/ui/ButtonAction.h"

namespace Corvane::Dialogs::ZavaruZuvud {

namespace {
using T = DialogTemplates;
using ZavaruZuvudType = ZavaruZuvudSectorView::ZavaruZuvudType;

constexpr kiln::Vector2 kPanelSize{960, 1560};
constexpr kiln::Vector2 kWideButton{560, 130};
// These sizes depend on each other: a sector disc reaches 250 + 75 = 325 from the wheel's centre,
// inside the face's radius of 350, and starts at 250 - 75 = 175, clear of the hub figure's half
// width of 90.
constexpr float kWheelSide = 700;
constexpr float kSectorRadius = 250;
constexpr float kSectorSide = 150;
constexpr float kPi = 3.14159265f;

// Picture of each prize type: a named disc in the type's colour.
struct PrizeLook {
  ZavaruZuvudType type;
  const char* sprite;
  kiln::Color color;
};
// A prize type without a row gets no picture in BuildWheel, and its sector then shows only the
// amount.
constexpr PrizeLook kLooks[] = {
    {ZavaruZuvudType::Coins, "coin_disc", {0.96f, 0.76f, 0.2f, 1}},
    {ZavaruZuvudType::LightningHint, "lightning_round", {0.35f, 0.62f, 0.98f, 1}},
    {ZavaruZuvudType::RocketHint, "rocket_round", {0.92f, 0.36f, 0.3f, 1}},
};

kiln::Image* Disc(const std::string& name, kiln::Transform* parent, kiln::Vector2 size, const char* sprite,
                  kiln::Color color) {
  kiln::RectTransform* rect = kiln::CreateUIObject(name, parent);
  rect->SetSizeDelta(size);
  auto* image = rect->GetGameObject().AddComponent<kiln::Image>();
  image->SetSprite(kiln::Sprite::Create(sprite, size.x, size.y));
  image->SetColor(color);
  // Discs are decoration; the ad icon lies on the spin button and must not catch its clicks.
  image->raycastTarget = false;
  return image;
}

// A panel button whose label the dialog writes itself.
kiln::Button* OwnLabelButton(kiln::RectTransform& panel, const std::string& name, kiln::Vector2 at,
                             kiln::RichTextLabel*& label) {
  kiln::Button* button = T::PanelButton(panel, name, "", at, kWideButton);
  // The localized component is switched off so that it cannot write its own text over the label's.
  if (auto* localized = button->GetGameObject().GetComponentInChildren<Extensions::Localization::LocalizedComponent>(true))
    localized->SetEnabled(false);
  label = button->GetGameObject().GetComponentInChildren<kiln::RichTextLabel>(true);
  return button;
}

void OnClick(kiln::Button* button, std::function<void()> action) {
  button->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = std::move(action);
}

// Only the face, stored as RouletteRectTransform, is meant to turn. The sectors are its children
// and go round with it, while the rim, pointer and hub figure hang on the holder and stay still.
void BuildWheel(kiln::RectTransform& panel, ZavaruZuvudDialogController& dialog, int sectors) {
  kiln::RectTransform* holder = kiln::CreateUIObject("WheelHolder", &panel);
  holder->SetAnchorMin({0.5f, 0.58f});
  holder->SetAnchorMax({0.5f, 0.58f});
  holder->SetSizeDelta({kWheelSide, kWheelSide});
  Disc("Rim", holder, {kWheelSide + 30, kWheelSide + 30}, "wheel_rim_disc", {0.55f, 0.3f, 0.62f, 1});
  kiln::Image* face = Disc("Roulette", holder, {kWheelSide, kWheelSide}, "wheel_disc", {0.98f, 0.93f, 0.8f, 1});
  auto* wheel = face->GetRectTransform();
  dialog.RouletteRectTransform = wheel;
  // The max keeps the division valid when no prizes are configured; the loop then adds no sectors.
  const float span = 360.0f / static_cast<float>(std::max(1, sectors));
  for (int i = 0; i < sectors; ++i) {
    // Sector i comes under the pointer (the top, 90 degrees) when the wheel stands
    // between i x span and (i + 1) x span.
    const float degrees = 90.0f - (static_cast<float>(i) + 0.5f) * span;
    // With 8 sectors the span is 45, so sector 0 is centred at 67.5 degrees, just right of the
    // top, and sector 1 at 22.5: the order runs clockwise.
    const float radians = degrees * kPi / 180.0f;
    kiln::RectTransform* rect = kiln::CreateUIObject("Sector" + std::to_string(i), wheel);
    rect->SetSizeDelta({kSectorSide, kSectorSide});
    // Neighbouring centres lie 500 x sin(span / 2) apart: about 155 for 10 sectors, but 141 for
    // 11, where the 150-wide backdrops begin to overlap.
    rect->SetAnchoredPosition({kSectorRadius * std::cos(radians), kSectorRadius * std::sin(radians)});
    auto* sector = rect->GetGameObject().AddComponent<ZavaruZuvudSectorView>();
    Disc("Backdrop", rect, {kSectorSide, kSectorSide}, "sector_disc",
         i % 2 ? kiln::Color{0.86f, 0.78f, 0.95f, 1} : kiln::Color{0.95f, 0.86f, 0.7f, 1});
    // Every sector gets a picture for each row of kLooks, all at one spot, so InitializeView can
    // show another prize by switching pictures without building anything.
    for (const PrizeLook& look : kLooks) {
      kiln::Image* picture = Disc(kiln::EnumName(look.type), rect, {96, 96}, look.sprite, look.color);
      picture->GetRectTransform()->SetAnchoredPosition({0, 16});
      sector->BonusViews[look.type] = &picture->GetGameObject();
    }
    kiln::RectTransform* amount = kiln::CreateUIObject("Amount", rect);
    amount->SetSizeDelta({kSectorSide, 50});
    amount->SetAnchoredPosition({0, -48});
    auto* label = amount->GetGameObject().AddComponent<kiln::RichTextLabel>();
    label->SetAlignment(kiln::TextAlignment::Center);
    label->SetFontSize(38);
    label->SetFontStyle(kiln::FontStyles::Bold);
    label->SetColor({0.2f, 0.14f, 0.1f, 1});
    label->raycastTarget = false;
    sector->AmountText = label;
    dialog.RouletteSectors.emplace_back(sector);
  }
  kiln::Image* pointer = Disc("Pointer", holder, {70, 70}, "pointer_dot", {0.85f, 0.2f, 0.25f, 1});
  pointer->GetRectTransform()->SetAnchoredPosition({0, kWheelSide / 2 + 10});
  // The character over the wheel's hub.
  kiln::RectTransform* hub = kiln::CreateUIObject("Didera", holder);
  hub->SetSizeDelta({180, 180});
  auto* skeleton = hub->GetGameObject().AddComponent<kiln::SkeletonGraphic>();
  auto data = std::make_shared<kiln::SkeletonDataAsset>("Didera");
  data->AddAnimation({ZavaruZuvudDialogController::kIdleAnimation, 1.5f, {}});
  data->AddAnimation({ZavaruZuvudDialogController::kSpinAnimation, 0.6f, {}});
  data->AddAnimation({ZavaruZuvudDialogController::kStopAnimation, 0.5f, {}});
  skeleton->skeletonDataAsset = data;
  skeleton->SetColor({0.55f, 0.3f, 0.62f, 1});
  skeleton->raycastTarget = false;
  dialog.rouletteAnimation = skeleton;
}
}  // namespace

void ZavaruZuvudDialogTemplate::Build(kiln::GameObject& root) {
  kiln::RectTransform* panel = T::Panel(root, DialogType::ZavaruZuvud, kPanelSize);
  // The controller has to be on the root by now, since its pointer is used from here on without a
  // check.
  auto* dialog = root.GetComponent<ZavaruZuvudDialogController>();
  dialog->ContentRectTransform = panel;
  dialog->contentCanvasGroup = panel->GetGameObject().AddComponent<kiln::CanvasGroup>();
  T::PanelText(*panel, "Title", "GameScreen.ZavaruZuvud.Title", 0.9f, 0.97f, 58)->SetFontStyle(kiln::FontStyles::Bold);

  // The wheel is cut once, from the prizes configured when the dialog is built; a later change in
  // their number does not add or remove sectors here.
  const int sectors = static_cast<int>(Corvane::Models::Data::Settings::GameSettings::Instance().ZavaruZuvudSettings.BonusInfos.size());
  BuildWheel(*panel, *dialog, sectors);

  kiln::Ref<ZavaruZuvudDialogController> self = dialog;
  dialog->spinsLeftLabel = T::PanelText(*panel, "SpinsLeft", "", 0.25f, 0.3f, 40);
  // The sale badge carries its discount text, so both show only while a sale runs.
  kiln::Image* sale = Disc("SaleIcon", panel, {150, 150}, "sale_badge_round", {0.85f, 0.2f, 0.25f, 1});
  sale->GetRectTransform()->SetAnchorMin({0.12f, 0.88f});
  sale->GetRectTransform()->SetAnchorMax({0.12f, 0.88f});
  dialog->saleIcon = &sale->GetGameObject();
  kiln::RectTransform* saleText = kiln::CreateStretchedUIObject("SaleLabel", sale->GetRectTransform());
  auto* saleLabel = saleText->GetGameObject().AddComponent<kiln::RichTextLabel>();
  saleLabel->SetAlignment(kiln::TextAlignment::Center);
  saleLabel->SetFontSize(40);
  saleLabel->SetFontStyle(kiln::FontStyles::Bold);
  saleLabel->SetColor({1, 1, 1, 1});
  saleLabel->raycastTarget = false;
  dialog->saleLabel = saleLabel;

  kiln::RichTextLabel* spinLabel = nullptr;
  kiln::Button* spin = OwnLabelButton(*panel, "SpinButton", {0.5f, 0.2f}, spinLabel);
  auto* rewarded = spin->GetGameObject().AddComponent<ZavaruZuvudRewardedButton>();
  rewarded->placement = "RewardedDidera";
  rewarded->button = spin;
  rewarded->buttonImage = spin->GetGameObject().GetComponent<kiln::Image>();
  rewarded->buttonLabels.emplace_back(spinLabel);
  kiln::Image* adIcon = Disc("AdIcon", &spin->GetTransform(), {60, 60}, "ad_icon_round", {1, 1, 1, 0.9f});
  adIcon->GetRectTransform()->SetAnchorMin({0.1f, 0.5f});
  adIcon->GetRectTransform()->SetAnchorMax({0.1f, 0.5f});
  rewarded->rewardedIcon = &adIcon->GetGameObject();
  kiln::Ref<ZavaruZuvudRewardedButton> button = rewarded;
  // A click reaches the button's OnClick, which raises RewardedFinished at once for a free spin or
  // from the ad's callback; the controller's Spin is bound to that event.
  OnClick(spin, [button] {
    if (auto* b = button.Get()) b->OnClick();
  });
  dialog->rewardedButton = rewarded;

  kiln::RichTextLabel* buyLabel = nullptr;
  kiln::Button* buy = OwnLabelButton(*panel, "BuySpinButton", {0.5f, 0.1f}, buyLabel);
  OnClick(buy, [self] {
    if (auto* d = self.Get()) d->OnBuy();
  });
  dialog->buySpinButton = &buy->GetGameObject();
  dialog->buySpinButtonLabel = buyLabel;

  dialog->spinRecoveryTimerDescription = T::PanelText(*panel, "TimerDescription", "", 0.04f, 0.07f, 32);
  kiln::RichTextLabel* timerLabel = T::PanelText(*panel, "Timer", "", 0.0f, 0.04f, 34);
  auto* timer = timerLabel->GetGameObject().AddComponent<Corvane::Modules::Timer::TimerTextView>();
  timer->text_ = timerLabel;
  dialog->spinRecoveryTimer = timer;

  kiln::Button* close = T::PanelButton(*panel, "CloseButton", "Dialog.Button.Close", {0.93f, 0.95f}, {96, 96});
  OnClick(close, [self] {
    if (auto* d = self.Get()) d->CloseDialog();
  });
  // The three buttons go into the one list the controller takes as its lockable views, so a
  // further button has to be added here to be among them.
  dialog->lockableViews = {&close->GetGameObject(), &spin->GetGameObject(), &buy->GetGameObject()};
}

}  // namespace Corvane::Dialogs::ZavaruZuvud

/*
 * Builds the contents of the meta game's dialogs in code and picks the builder for a dialog type.
 * BuilderOf is the way in: it answers a function that, given a root object, lays out the panel,
 * fetches the dialog's controller from the root, stores the created parts in the controller's
 * fields and binds the buttons to its methods. The short prompts have one builder each, while the
 * receive-items family shares BuildReceiveItems, which branches on the type and which the
 * prediction dialog extends. The controller has to be on the root once the panel is made, because
 * the builders use it without a check.
 */
#include "meta/MetaDialogTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/media/SkeletonDataAsset.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "shell/ui/ButtonAction.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "meta/dailybonus/DailyBonusDialogTemplate.h"
#include "meta/dailylevel/DailyLevelDialogTemplates.h"
#include "meta/dailylevel/DailyLevelOpenChestDialogController.h"
#include "meta/chapters/ChaptersDialogTemplate.h"
#include "meta/piggybank/PiggyBankDialogTemplate.h"
#include "meta/quests/QuestTemplates.h"
#include "meta/prediction/PredictionContainerSourceView.h"
#include "meta/prediction/PredictionDialogController.h"
#include "meta/rateus/RateUsDialogController.h"
#include "meta/rewards/ReceiveItemView.h"
#include "meta/rewards/ReceiveItemsDialogController.h"
#include "meta/rewards/RewardDialogController.h"
#include "meta/rewards/RigwellReceiveItemContainerSourceView.h"
#include "meta/rewards/SimpleReceiveItemContainerSourceView.h"
#include "meta/rewards/SimpleReceiveItemsDialogController.h"
#include "meta/roulette/ZavaruZuvudDialogTemplate.h"
#include "meta/update/UpdateDialogController.h"
#include "meta/welcomegift/WelcomeGiftDialogController.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/dialogs/ExitDialogController.h"
#include "shell/dialogs/TermsOfUseDialogController.h"

namespace Corvane::Meta {

namespace {

using namespace Corvane::Dialogs;
using T = DialogTemplates;

// Text bands and button positions below are fractions of the panel, counted from the bottom, so on
// this 900 high prompt a title band from 0.8 to 0.92 runs from 720 to 828. Changing the height
// moves the parts but does not resize buttons or icons, which have fixed sizes.
constexpr kiln::Vector2 kPromptSize{860, 900};
constexpr kiln::Vector2 kWideButton{560, 130};
constexpr kiln::Vector2 kCloseButton{96, 96};
constexpr float kTitleSize = 60;
constexpr float kTextSize = 40;
constexpr float kAmountSize = 80;
constexpr kiln::Color kCoin{0.96f, 0.76f, 0.2f, 1};
constexpr float kIconSide = 180;

// The dialog's own close button in the panel's top right corner.
void CloseButton(kiln::RectTransform& panel, BaseDialogController* dialog) {
  kiln::Button* close = T::PanelButton(panel, "CloseButton", "Dialog.Button.Close", {0.93f, 0.94f}, kCloseButton);
  // The action outlives this function and may run late, so it holds a Ref and does nothing once
  // the dialog is gone.
  kiln::Ref<BaseDialogController> self = dialog;
  close->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [self] {
    if (auto* d = self.Get()) d->CloseDialog();
  };
}

// Looks on the root object itself, not in its children, and passes on whatever GetComponent
// answers.
template <class Controller>
Controller* ControllerOf(kiln::GameObject& root) {
  return root.GetComponent<Controller>();
}

// A round coin picture with the amount beside it; answers the amount label.
kiln::RichTextLabel* CoinsLine(kiln::RectTransform& panel, kiln::Transform*& icon) {
  kiln::RectTransform* coin = kiln::CreateUIObject("CoinIcon", &panel);
  // Both anchors are the same point, so the size delta is the full size. The height 0.42 is the
  // middle of the amount's band from 0.36 to 0.48, which keeps coin and number on one line.
  coin->SetAnchorMin({0.35f, 0.42f});
  coin->SetAnchorMax({0.35f, 0.42f});
  coin->SetSizeDelta({kIconSide, kIconSide});
  auto* image = coin->GetGameObject().AddComponent<kiln::Image>();
  image->SetSprite(kiln::Sprite::Create("coin_disc", kIconSide, kIconSide));
  image->SetColor(kCoin);
  image->raycastTarget = false;
  // The picture goes back through the reference parameter, since the return value is taken by the
  // label; callers store both in their controller.
  icon = coin;
  kiln::RichTextLabel* amount = T::PanelText(panel, "Amount", "", 0.36f, 0.48f, kAmountSize);
  // Moves the left edge of the text to the panel's middle to make room for the coin. On an 860
  // wide panel the coin spans 211 to 391 around its centre at 301, and the text's left anchor is
  // at 430.
  amount->GetRectTransform()->SetAnchorMin({0.5f, 0.36f});
  amount->SetFontStyle(kiln::FontStyles::Bold);
  return amount;
}

// Binds a button to a method without arguments on the dialog. The handler therefore can't learn
// which button was tapped: where several buttons share one method, the controller has to decide by
// its own state. A tap after the dialog is destroyed does nothing.
template <class Controller, class Handler>
void Bind(kiln::Button* button, Controller* dialog, Handler handler) {
  kiln::Ref<Controller> self = dialog;
  button->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [self, handler] {
    if (Controller* d = self.Get()) (d->*handler)();
  };
}

void BuildRateUs(kiln::GameObject& root) {
  kiln::RectTransform* panel = T::Panel(root, DialogType::RateUs, kPromptSize);
  auto* dialog = ControllerOf<RateUsDialogController>(root);
  T::PanelText(*panel, "Title", "Dialog.RateUs.Title", 0.8f, 0.92f, kTitleSize)->SetFontStyle(kiln::FontStyles::Bold);
  kiln::RectTransform* icon = kiln::CreateUIObject("Icon", panel);
  // On the 900 high panel the icon is centred at 576 and reaches from 486 to 666, so its lower
  // edge meets the top of the text band at 0.54.
  icon->SetAnchorMin({0.5f, 0.64f});
  icon->SetAnchorMax({0.5f, 0.64f});
  icon->SetSizeDelta({kIconSide, kIconSide});
  auto* graphic = icon->GetGameObject().AddComponent<kiln::SkeletonGraphic>();
  auto data = std::make_shared<kiln::SkeletonDataAsset>("RateUsIcon");
  data->AddAnimation({RateUsDialogController::kIdleAnimation, 1.5f, {}});
  graphic->skeletonDataAsset = data;
  // This skeleton is tinted and opaque because no picture stands behind it, unlike the reward
  // containers further down, whose skeletons start transparent over an image.
  graphic->SetColor(kCoin);
  graphic->raycastTarget = false;
  dialog->iconSkeletonGraphic = graphic;
  T::PanelText(*panel, "Text", "Dialog.RateUs.Text", 0.34f, 0.54f, kTextSize);
  Bind(T::PanelButton(*panel, "RateButton", "Dialog.RateUs.Button.Rate", {0.5f, 0.24f}, kWideButton), dialog,
       &RateUsDialogController::OnRateClick);
  Bind(T::PanelButton(*panel, "LaterButton", "Dialog.RateUs.Button.Later", {0.5f, 0.09f}, kWideButton), dialog,
       &RateUsDialogController::OnLaterClick);
  // The corner button closes the dialog directly, while Rate and Later both go through the
  // controller's own handlers.
  CloseButton(*panel, dialog);
}

void BuildUpdate(kiln::GameObject& root) {
  kiln::RectTransform* panel = T::Panel(root, DialogType::Update, kPromptSize);
  auto* dialog = ControllerOf<UpdateDialogController>(root);
  T::PanelText(*panel, "Title", "Dialog.Update.Title", 0.78f, 0.92f, kTitleSize)->SetFontStyle(kiln::FontStyles::Bold);
  T::PanelText(*panel, "Text", "Dialog.Update.Text", 0.38f, 0.74f, kTextSize);
  Bind(T::PanelButton(*panel, "UpdateButton", "Dialog.Update.Button.Update", {0.5f, 0.16f}, kWideButton), dialog,
       &UpdateDialogController::OnUpdateClick);
  CloseButton(*panel, dialog);
}

void BuildWelcomeGift(kiln::GameObject& root) {
  kiln::RectTransform* panel = T::Panel(root, DialogType::WelcomeGift, kPromptSize);
  auto* dialog = ControllerOf<WelcomeGiftDialogController>(root);
  T::PanelText(*panel, "Title", "Dialog.WelcomeGift.Title", 0.8f, 0.92f, kTitleSize)->SetFontStyle(kiln::FontStyles::Bold);
  T::PanelText(*panel, "Text", "Dialog.WelcomeGift.Text", 0.56f, 0.78f, kTextSize);
  // CoinsLine fills this in, so it has to be called before the icon is stored.
  kiln::Transform* icon = nullptr;
  dialog->coinsAmountText = CoinsLine(*panel, icon);
  dialog->coinsIcon = icon;
  kiln::Button* collect =
      T::PanelButton(*panel, "CollectButton", "Dialog.WelcomeGift.Button.Collect", {0.5f, 0.14f}, kWideButton);
  // Collect does nothing but close the dialog, and there is no corner button, so whatever the gift
  // does can't hang on a handler here. The cast names the exact signature because the handler's
  // type is deduced by Bind.
  Bind(collect, static_cast<BaseDialogController*>(dialog), static_cast<void (BaseDialogController::*)()>(&BaseDialogController::CloseDialog));
}

void BuildExit(kiln::GameObject& root) {
  kiln::RectTransform* panel = T::Panel(root, DialogType::Exit, {860, 700});
  auto* dialog = ControllerOf<ExitDialogController>(root);
  T::PanelText(*panel, "Title", "Dialog.Exit.Title", 0.76f, 0.92f, kTitleSize)->SetFontStyle(kiln::FontStyles::Bold);
  T::PanelText(*panel, "Text", "Dialog.Exit.Text", 0.46f, 0.74f, kTextSize);
  // The buttons stand side by side: on the 860 wide panel their centres are at about 232 and 628,
  // so at 340 wide they leave a gap of about 56. Quit goes to the controller, Stay just closes.
  Bind(T::PanelButton(*panel, "QuitButton", "Dialog.Exit.Button.Quit", {0.27f, 0.18f}, {340, 130}), dialog,
       &ExitDialogController::OnExitClick);
  Bind(T::PanelButton(*panel, "StayButton", "Dialog.Exit.Button.Stay", {0.73f, 0.18f}, {340, 130}),
       static_cast<BaseDialogController*>(dialog),
       static_cast<void (BaseDialogController::*)()>(&BaseDialogController::CloseDialog));
}

void BuildTermsOfUse(kiln::GameObject& root) {
  kiln::RectTransform* panel = T::Panel(root, DialogType::TermsOfUse, kPromptSize);
  auto* dialog = ControllerOf<TermsOfUseDialogController>(root);
  T::PanelText(*panel, "Title", "Dialog.TermsOfUse.Title", 0.8f, 0.92f, kTitleSize)->SetFontStyle(kiln::FontStyles::Bold);
  T::PanelText(*panel, "Text", "Dialog.TermsOfUse.Text", 0.58f, 0.78f, kTextSize);
  // The first two buttons open nothing by themselves but call the controller and leave the dialog
  // to it. Accept is the one bound to closing, and no corner button is added that would offer
  // another way out.
  Bind(T::PanelButton(*panel, "TermsButton", "Dialog.TermsOfUse.Button.Terms", {0.5f, 0.46f}, kWideButton), dialog,
       &TermsOfUseDialogController::OnTermsOfUseClick);
  Bind(T::PanelButton(*panel, "PrivacyButton", "Dialog.TermsOfUse.Button.Privacy", {0.5f, 0.31f}, kWideButton), dialog,
       &TermsOfUseDialogController::OnPrivacyPolicyClick);
  Bind(T::PanelButton(*panel, "AcceptButton", "Dialog.TermsOfUse.Button.Accept", {0.5f, 0.12f}, kWideButton),
       static_cast<BaseDialogController*>(dialog),
       static_cast<void (BaseDialogController::*)()>(&BaseDialogController::CloseDialog));
}

void BuildReward(kiln::GameObject& root) {
  kiln::RectTransform* panel = T::Panel(root, DialogType::Reward, kPromptSize);
  auto* dialog = ControllerOf<RewardDialogController>(root);
  kiln::RichTextLabel* message = T::PanelText(*panel, "Message", "", 0.6f, 0.9f, kTextSize);
  // The dialog keeps the localized component, not the bare label, so the message is set through
  // localization. The component has to be given its label by hand.
  auto* localized = message->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  localized->label_ = message;
  dialog->messageLabel = localized;
  kiln::Transform* icon = nullptr;
  dialog->coinsAmountText = CoinsLine(*panel, icon);
  dialog->coinsTransform = icon;
  Bind(T::PanelButton(*panel, "CollectButton", "Dialog.ReceiveItems.Button.Collect", {0.5f, 0.14f}, kWideButton),
       static_cast<BaseDialogController*>(dialog),
       static_cast<void (BaseDialogController::*)()>(&BaseDialogController::CloseDialog));
}

// One reward: its icon over its amount, a dim lock over both while it is locked.
constexpr const char* kItemViewPath = "Dialogs/ReceiveItemView";
// The size also counts in the reward row, whose layout leaves its children as large as they are.
constexpr kiln::Vector2 kItemSize{200, 240};

// Builds the prefab for one reward on an empty root, which is why it adds the RectTransform itself
// before anything else. The icon, centred at about 149 of 240, spans 74 to 224, and the amount
// takes the lowest quarter, up to 60.
void BuildItemView(kiln::GameObject& root) {
  auto* rect = root.AddComponent<kiln::RectTransform>();
  rect->SetSizeDelta(kItemSize);
  auto* view = root.AddComponent<Views::Rewards::ReceiveItemView>();
  kiln::RectTransform* content = kiln::CreateStretchedUIObject("Content", rect);
  // The icon and the amount share this group, so the view can fade them together without touching
  // the lock.
  view->contentPanel = content->GetGameObject().AddComponent<kiln::CanvasGroup>();
  kiln::RectTransform* icon = kiln::CreateUIObject("Icon", content);
  icon->SetAnchorMin({0.5f, 0.62f});
  icon->SetAnchorMax({0.5f, 0.62f});
  icon->SetSizeDelta({150, 150});
  auto* image = icon->GetGameObject().AddComponent<kiln::Image>();
  image->SetColor(kCoin);
  image->raycastTarget = false;
  view->iconImage = image;
  // Gives the view one sprite for each entry of the item enum, named after the entry. A new item
  // is picked up here without a change, but its picture name follows from its enum name, so
  // renaming an entry changes the sprite that is asked for.
  for (const kiln::EnumEntry& entry : kiln::EnumTable<Corvane::Models::PlayerItem>())
    view->itemIconSprites[static_cast<Corvane::Models::PlayerItem>(entry.value)] =
        kiln::Sprite::Create("item_" + entry.name + "_disc", 150, 150);
  kiln::RectTransform* amount = kiln::CreateUIObject("Amount", content);
  amount->SetAnchorMin({0, 0});
  amount->SetAnchorMax({1, 0.25f});
  amount->SetOffsetMin({0, 0});
  amount->SetOffsetMax({0, 0});
  auto* label = amount->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->SetAlignment(kiln::TextAlignment::Center);
  label->SetFontSize(kTextSize);
  label->SetFontStyle(kiln::FontStyles::Bold);
  label->SetColor({0.16f, 0.2f, 0.16f, 1});
  label->raycastTarget = false;
  view->amountText = label;
  // The lock is a child of the root, not of the content, so its own group can be faded apart from
  // the content's.
  kiln::RectTransform* lock = kiln::CreateStretchedUIObject("Lock", rect);
  auto* lockImage = lock->GetGameObject().AddComponent<kiln::Image>();
  lockImage->SetSprite(kiln::Sprite::Create("lock_disc", 200, 200));
  lockImage->SetColor({0.1f, 0.12f, 0.1f, 0.7f});
  lockImage->raycastTarget = false;
  view->lockView = lock->GetGameObject().AddComponent<kiln::CanvasGroup>();
}

// Registers the item prefab on first use and loads it from then on. The check is needed because
// several dialog types come through here and would otherwise register the same path again.
kiln::Prefab* ItemViewTemplate() {
  kiln::PrefabRegistry& registry = kiln::Engine::Current().Prefabs();
  if (!registry.Contains(kItemViewPath)) registry.Register(kItemViewPath, BuildItemView);
  return registry.Load(kItemViewPath);
}

// The reward dialogs: the container sits in the upper half, the items line up under
// it, the buttons along the bottom. Every kind has a skeletal container except the
// firefly, a plain picture.
void BuildReceiveItems(kiln::GameObject& root, DialogType type) {
  kiln::RectTransform* panel = T::Panel(root, type, {960, 1200});
  auto* dialog = root.GetComponent<ReceiveItemsDialogController>();
  kiln::RectTransform* container = kiln::CreateUIObject("Container", panel);
  container->SetAnchorMin({0.5f, 0.66f});
  container->SetAnchorMax({0.5f, 0.66f});
  container->SetSizeDelta({320, 320});
  dialog->sourceViewContainer = container;
  // Every dialog gets a container for each kind, all stacked at the same place and stored by kind,
  // so the controller can choose one later by its key. A kind without an entry in the enum table
  // would have no view.
  for (const kiln::EnumEntry& entry : kiln::EnumTable<ReceiveItemsDialogType>()) {
    auto kind = static_cast<ReceiveItemsDialogType>(entry.value);
    kiln::RectTransform* view = kiln::CreateUIObject("Container" + kiln::EnumName(kind), container);
    view->SetSizeDelta({320, 320});
    auto* image = view->GetGameObject().AddComponent<kiln::Image>();
    image->SetSprite(kiln::Sprite::Create("reward_chest_disc", 320, 320));
    image->SetColor(kCoin);
    // Tapping the container is the same as pressing the button below it. This image keeps its
    // raycast target, since the button needs a surface to be tapped on.
    kiln::Button* tap = view->GetGameObject().AddComponent<kiln::Button>();
    Bind(tap, dialog, &ReceiveItemsDialogController::OnClick);
    // In the simple dialog every kind ends here, the prediction included, so the skeleton code
    // below runs just for the other dialog types.
    if (kind == ReceiveItemsDialogType::Firefly || type == DialogType::SimpleReceiveItems) {
      dialog->containerSourceViews[kind] = view->GetGameObject().AddComponent<Views::Rewards::SimpleReceiveItemContainerSourceView>();
      continue;
    }
    using Views::Rewards::PredictionContainerSourceView;
    const bool ball = kind == ReceiveItemsDialogType::Prediction;
    // The two branches meet in one pointer type because the prediction view converts to the
    // skeletal one. The code below can then ask either for its animation names and fill the same
    // fields.
    auto* rig = ball ? view->GetGameObject().AddComponent<PredictionContainerSourceView>()
                     : view->GetGameObject().AddComponent<Views::Rewards::RigwellReceiveItemContainerSourceView>();
    auto* graphic = kiln::CreateStretchedUIObject("Skeleton", view)->GetGameObject().AddComponent<kiln::SkeletonGraphic>();
    auto data = std::make_shared<kiln::SkeletonDataAsset>("RewardContainer");
    // The names are asked from the view instead of being written out, so the asset holds exactly
    // what that view will play. The asset is made anew for each kind, which lets the ball add its
    // own steps without affecting the chests.
    data->AddAnimation({rig->OpenAnimationName(), 0.6f, {}});
    if (ball) {
      // The ball replaces the chest picture and tint set above for every kind.
      image->SetSprite(kiln::Sprite::Create("crystal_ball_disc", 320, 320));
      image->SetColor({0.62f, 0.55f, 0.95f, 1});
      for (const char* step : {"1click", "2click", "1click_idle", "2click_idle", "show"})
        data->AddAnimation({step, 0.5f, {}});
    }
    for (const char* idle : {rig->ClosedIdleAnimationName(), rig->OpenedIdleAnimationName(), rig->ReadyForOpenIdleAnimationName()})
      data->AddAnimation({idle, 1.0f, {}});
    graphic->skeletonDataAsset = data;
    // Transparent like the menu skeletons: the picture underneath is what shows, and with the
    // raycast target off a tap reaches the container's button.
    graphic->SetColor({1, 1, 1, 0});
    graphic->raycastTarget = false;
    rig->skeletonGraphic = graphic;
    dialog->containerSourceViews[kind] = rig;
  }
  kiln::RectTransform* list = kiln::CreateUIObject("Items", panel);
  list->SetAnchorMin({0.1f, 0.33f});
  list->SetAnchorMax({0.9f, 0.5f});
  list->SetOffsetMin({0, 0});
  list->SetOffsetMax({0, 0});
  auto* row = list->GetGameObject().AddComponent<kiln::HorizontalLayoutGroup>();
  row->spacing = 30;
  row->childAlignment = kiln::TextAnchor::MiddleCenter;
  // The row only places its children and neither resizes nor spreads them. Three items of 200 with
  // two gaps of 30 take 660 of the list's 768 and stand centred in it.
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  dialog->receivedItemsList = list;
  dialog->itemViewTemplate = ItemViewTemplate();
  // Open, purchase and rewarded buttons all sit at the same spot, so they overlap if more than one
  // is active. The controller gets their objects in order to switch them.
  kiln::Button* open = T::PanelButton(*panel, "OpenButton", "Dialog.ReceiveItems.Button.Open", {0.5f, 0.2f}, kWideButton);
  Bind(open, dialog, &ReceiveItemsDialogController::OnClick);
  dialog->openButton = &open->GetGameObject();
  kiln::Button* collect =
      T::PanelButton(*panel, "CloseButton", "Dialog.ReceiveItems.Button.Collect", {0.5f, 0.08f}, kWideButton);
  // The container, the open button and this one all call OnClick. What a click means, opening or
  // collecting, has to come from the dialog's state.
  Bind(collect, dialog, &ReceiveItemsDialogController::OnClick);
  dialog->closeButton = &collect->GetGameObject();
  kiln::Button* buy = T::PanelButton(*panel, "PurchaseButton", "Dialog.ReceiveItems.Button.Iap", {0.5f, 0.2f}, kWideButton);
  Bind(buy, dialog, &ReceiveItemsDialogController::OnBonusBuy);
  dialog->purchaseButton = &buy->GetGameObject();
  // The controller gets the label so that it can write the caption itself.
  dialog->purchaseButtonText = buy->GetGameObject().GetComponentInChildren<kiln::RichTextLabel>(true);
  if (auto* localized = buy->GetGameObject().GetComponentInChildren<Extensions::Localization::LocalizedComponent>(true))
    localized->SetEnabled(false);  // the label carries the price too
  kiln::Button* ad =
      T::PanelButton(*panel, "RewardedButton", "Dialog.ReceiveItems.Button.Rewarded", {0.5f, 0.2f}, kWideButton);
  // The dialog needs both parts of this button: the object to show or hide it, and the component
  // that ties the button to its label.
  auto* rewarded = ad->GetGameObject().AddComponent<Views::Shop::ShopRewardedButton>();
  rewarded->button = ad;
  rewarded->label = ad->GetGameObject().GetComponentInChildren<kiln::RichTextLabel>(true);
  dialog->rewardedButton = &ad->GetGameObject();
  dialog->rewardedButtonWithCount = rewarded;
  if (type == DialogType::DailyLevelOpenChest) {
    // The keys fly from under the panel into the chest.
    auto* chest = static_cast<DailyLevelOpenChestDialogController*>(dialog);
    chest->keysSpawnStartPosition = kiln::CreateAnchoredUIObject("KeysStart", panel, {0.5f, 0.02f}, {10, 10});
    // The target is the container itself, so the keys follow it if the chest is moved in the
    // layout.
    chest->keysSpawnFinishPosition = container;
  }
  if (type == DialogType::SimpleReceiveItems) {
    // Only the simple dialog sets the state that follows the intro; the other types keep the
    // controller's own default.
    dialog->onIntroAnimationCompleteDialogState = ReceiveItemsDialogController::DialogState::Opened;
    auto* simple = static_cast<SimpleReceiveItemsDialogController*>(dialog);
    // The count label exists in this dialog type alone, so code shared by all the types can't rely
    // on it.
    simple->itemCountLabel = T::PanelText(*panel, "Count", "", 0.46f, 0.54f, kAmountSize);
  }
}

// The prediction's own views over the reward dialog: the tap hint under the ball, the
// quote and its author under the items, and the close button that fades in.
void BuildPrediction(kiln::GameObject& root) {
  // The shared parts must be built first, because everything below reads fields that this call
  // sets, among them sourceViewContainer and closeButton.
  BuildReceiveItems(root, DialogType::Prediction);
  auto* dialog = root.GetComponent<PredictionDialogController>();
  // The panel isn't handed back by the shared builder, so it is found as the container's parent.
  // Putting another object between the two would place all the views below in the wrong parent.
  kiln::RectTransform* panel = kiln::GetRectTransform(dialog->sourceViewContainer->Parent()->GetGameObject());
  T::PanelText(*panel, "Title", "Prediction.Title", 0.88f, 0.96f, kTitleSize)->SetFontStyle(kiln::FontStyles::Bold);
  kiln::RichTextLabel* hint = T::PanelText(*panel, "Hint", "Prediction.Hint", 0.47f, 0.51f, kTextSize);
  // The group lets the dialog fade the hint as a whole.
  dialog->PredictionMessageHint = hint->GetGameObject().AddComponent<kiln::CanvasGroup>();
  // The quote's gold text sits on a night-sky card of its own.
  kiln::RectTransform* card = kiln::CreateUIObject("QuoteCard", panel);
  // On the 1200 high panel the card runs from 174 to 360. The collect button, centred at 96, ends
  // at 161 and the item list starts at 396, so the card touches neither.
  card->SetAnchorMin({0.05f, 0.145f});
  card->SetAnchorMax({0.95f, 0.3f});
  card->SetOffsetMin({0, 0});
  card->SetOffsetMax({0, 0});
  auto* sky = card->GetGameObject().AddComponent<kiln::Image>();
  sky->SetColor({0.2f, 0.16f, 0.32f, 1});
  sky->raycastTarget = false;
  // The quote and its author are children of the panel, not of the card, so switching the card
  // doesn't switch them. Both are created after it and start inactive, until the dialog turns them
  // on.
  dialog->QuoteMessage = T::PanelText(*panel, "QuoteMessage", "", 0.12f, 0.3f, kTextSize);
  dialog->QuoteAuthor = T::PanelText(*panel, "QuoteAuthor", "", 0.145f, 0.19f, kTextSize);
  dialog->QuoteAuthor->SetColor({0.93f, 0.9f, 1, 1});
  dialog->QuoteMessage->GetGameObject().SetActive(false);
  dialog->QuoteAuthor->GetGameObject().SetActive(false);
  dialog->quoteCard = &card->GetGameObject();
  if (kiln::GameObject* close = dialog->closeButton.Get()) {
    // The group is added here because the shared builder makes the button without one, and this
    // dialog alone fades it.
    dialog->CloseButtonCanvasGroup = close->AddComponent<kiln::CanvasGroup>();
    dialog->CloseButtonText = close->GetComponentInChildren<kiln::RichTextLabel>(true);
    if (auto* localized = close->GetComponentInChildren<Extensions::Localization::LocalizedComponent>(true))
      localized->SetEnabled(false);  // the dialog names the button by the reward
  }
}

}  // namespace

// Answers the function that builds a dialog's contents, without building anything yet. A type that
// is not listed gets an empty builder, so a caller has to test the result before calling it.
kiln::Prefab::Builder MetaDialogTemplates::BuilderOf(DialogType type) {
  switch (type) {
    case DialogType::RateUs: return BuildRateUs;
    case DialogType::Update: return BuildUpdate;
    case DialogType::WelcomeGift: return BuildWelcomeGift;
    case DialogType::Exit: return BuildExit;
    case DialogType::TermsOfUse: return BuildTermsOfUse;
    case DialogType::Reward: return BuildReward;
    case DialogType::DailyBonus: return Corvane::Views::DailyBonus::DailyBonusDialogTemplate::Build;
    case DialogType::Chapters: return Corvane::Dialogs::Chapters::ChaptersDialogTemplate::Build;
    case DialogType::PiggyBank: return Corvane::Dialogs::PiggyBankDialogTemplate::Build;
    case DialogType::Quest: return Corvane::Modules::Quests::QuestTemplates::BuildDialog;
    case DialogType::Prediction: return BuildPrediction;
    case DialogType::ZavaruZuvud: return Corvane::Dialogs::ZavaruZuvud::ZavaruZuvudDialogTemplate::Build;
    case DialogType::ReceiveItems:
    case DialogType::DailyLevelOpenChest:
    // A builder receives just the root, so the type is captured by value to survive until the
    // prefab is built. That is how three dialogs share one layout and still get their differences.
    case DialogType::SimpleReceiveItems: return [type](kiln::GameObject& root) { BuildReceiveItems(root, type); };
    case DialogType::DailyLevelIntro:
    case DialogType::DailyLevelTutorial:
    // These types share another class's own selection, so a new daily dialog has to be listed both
    // here and there.
    case DialogType::DailyLevelChestInfo: return Corvane::Modules::DailyLevel::DailyLevelDialogTemplates::BuilderOf(type);
    default: return {};
  }
}

}  // namespace Corvane::Meta

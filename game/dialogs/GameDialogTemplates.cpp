/*
 * Builds the object trees of four dialogs in code: the dictionary, the word description, the
 * tutorial and the extra words. Each builder lays down the common frame, creates its panels,
 * labels and buttons, and puts the controller on the root with its public fields pointing at those
 * parts. Word rows and the web view are separate prefabs, registered on first use and handed to
 * the controllers as templates. Click handlers capture a Ref to the dialog and check it before
 * use, and their subscriptions go into the controller's sceneBindings.
 */
#include "game/dialogs/GameDialogTemplates.h"

#include <string>

#include "commerce/ads/AdConst.h"
#include "engine/Engine.h"
#include "engine/media/SkeletonDataAsset.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "foundation/localization/LocalizedComponent.h"
#include "game/dialogs/DictionaryDialogController.h"
#include "game/dialogs/ExtraWordsDialogController.h"
#include "game/dialogs/WordDescriptionDialogController.h"
#include "sdk/webview/WebViewObject.h"
#include "shell/dialogs/BannerSwitchDialogComponent.h"
#include "shell/dialogs/SimpleScaleDialogElementAnimation.h"
#include "engine/media/SkeletonDataAsset.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "game/dialogs/TutorialDialogController.h"

namespace Corvane::Dialogs {

namespace {

// The look of the plain dialogs: cream panels over a dim, dark green lettering,
// amber buttons.
constexpr kiln::Color kDim{0, 0, 0, 0.6f};
constexpr kiln::Color kPanel{0.97f, 0.95f, 0.89f, 1};
constexpr kiln::Color kText{0.17f, 0.22f, 0.18f, 1};
constexpr kiln::Color kMuted{0.42f, 0.47f, 0.43f, 1};
constexpr kiln::Color kRow{0.9f, 0.87f, 0.78f, 1};
constexpr kiln::Color kButton{0.96f, 0.7f, 0.26f, 1};
constexpr kiln::Color kButtonText{0.24f, 0.13f, 0.03f, 1};
constexpr kiln::Color kSecondButton{0.3f, 0.5f, 0.38f, 1};
constexpr kiln::Color kPage{1, 1, 1, 1};
constexpr kiln::Color kCoin{0.98f, 0.78f, 0.2f, 1};
constexpr float kPanelSeconds = 0.3f;
// Length of the skeletons' "show" and the dictionary's "hide". The dictionary's open and close
// callbacks wait for these animations, so this value sets how long opening and closing take there.
constexpr float kSkeletonSeconds = 0.3f;
constexpr float kTitleSize = 64;
constexpr float kTextSize = 44;
constexpr float kSpriteSide = 64;

// Makes the root a stretched canvas with its own raycaster and adds the dim layer. The builders
// call it first, so the blocker is the root's first child and the panels come after it in sibling
// order.
void Frame(kiln::GameObject& root) {
  kiln::StretchToParent(*root.AddComponent<kiln::RectTransform>());
  root.AddComponent<kiln::Canvas>();
  root.AddComponent<kiln::GraphicRaycaster>();
  root.AddComponent<BannerSwitchDialogComponent>();
  auto* blocker = kiln::CreateStretchedUIObject("Blocker", &root.GetTransform());
  blocker->GetGameObject().AddComponent<kiln::Image>()->SetColor(kDim);
}

// Creates the centred panel that holds a dialog's content. The scale animation sits on the panel
// itself, so whatever is parented to it moves along, while the dim layer outside it does not.
kiln::RectTransform* Panel(kiln::GameObject& root, kiln::Vector2 size) {
  kiln::RectTransform* panel = kiln::CreateAnchoredUIObject("Panel", &root.GetTransform(), {0.5f, 0.5f}, size);
  panel->GetGameObject().AddComponent<kiln::Image>()->SetColor(kPanel);
  panel->GetGameObject().AddComponent<SimpleScaleDialogElementAnimation>()->AnimationDurationScaler = kPanelSeconds;
  return panel;
}

// Creates a centred label without text; the caller sets the text, a localisation key or a
// controller field. Raycasts are off so that a tap on a caption reaches the button underneath.
kiln::RichTextLabel* Label(const std::string& name, kiln::Transform& parent, kiln::Vector2 anchor, kiln::Vector2 size,
                           kiln::Vector2 position, float fontSize, kiln::Color color) {
  kiln::RectTransform* rect = kiln::CreateAnchoredUIObject(name, &parent, anchor, size, position);
  auto* label = rect->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->raycastTarget = false;
  label->SetAlignment(kiln::TextAlignment::Center);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  return label;
}

Extensions::Localization::LocalizedComponent* Localized(kiln::RichTextLabel& label, const std::string& key) {
  auto* localized = label.GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  // The label is assigned before the key, so that it is already known when SetKey runs. An empty
  // key is skipped, which leaves the choice to a controller, as with the extra words' collect
  // button.
  localized->label_ = &label;
  if (!key.empty()) localized->SetKey(key);
  return localized;
}

// Creates a coloured button anchored to the middle of the parent's bottom edge, so a larger y in
// position puts it higher. The caption comes back through the reference parameter, because callers
// still have to localise it and may recolour it.
kiln::Button* Button(const std::string& name, kiln::Transform& parent, kiln::Vector2 position, kiln::Vector2 size,
                     kiln::Color color, kiln::RichTextLabel*& caption) {
  kiln::RectTransform* rect = kiln::CreateAnchoredUIObject(name, &parent, {0.5f, 0}, size, position);
  rect->GetGameObject().AddComponent<kiln::Image>()->SetColor(color);
  auto* button = rect->GetGameObject().AddComponent<kiln::Button>();
  caption = Label("Text", *rect, {0.5f, 0.5f}, size, {0, 0}, kTextSize, kButtonText);
  return button;
}

void BuildWordRow(kiln::GameObject& root) {
  // The height of 90 matches the cellSize of the dictionary grid that holds these rows.
  root.AddComponent<kiln::RectTransform>()->SetSizeDelta({380, 90});
  root.AddComponent<kiln::Image>()->SetColor(kRow);
  // Added before the view, because the view's Awake looks for a button on the same object and
  // leaves the row without a tap handler if it finds none.
  root.AddComponent<kiln::Button>();
  auto* view = root.AddComponent<DictionaryWordView>();
  view->wordText = Label("Word", root.GetTransform(), {0.5f, 0.5f}, {360, 90}, {0, 0}, kTextSize, kText);
}

// The stand-in web view shows the page's address; the real one draws the page.
void BuildWebView(kiln::GameObject& root) {
  kiln::StretchToParent(*root.AddComponent<kiln::RectTransform>());
  root.AddComponent<kiln::Image>()->SetColor(kPage);
  auto* view = root.AddComponent<WebView::WebViewObject>();
  kiln::RichTextLabel* address = Label("Address", root.GetTransform(), {0.5f, 1}, {820, 200}, {0, -140}, 34, kMuted);
  view->addressText = address;
}

// A round "×" at the panel's upper right that closes the dialog.
void CloseButton(kiln::RectTransform& panel, BaseDialogController& dialog, kiln::SubscriptionBag& bindings) {
  // The offset is taken from the panel's upper right corner, so the button keeps the same inset on
  // the 900 by 1400 dictionary and on the 960 by 1500 word description.
  kiln::RectTransform* rect = kiln::CreateAnchoredUIObject("CloseButton", &panel, {1, 1}, {100, 100}, {-70, -70});
  auto* image = rect->GetGameObject().AddComponent<kiln::Image>();
  image->SetSprite(kiln::Sprite::Create("close_disc", kSpriteSide, kSpriteSide));
  image->SetColor(kSecondButton);
  auto* button = rect->GetGameObject().AddComponent<kiln::Button>();
  Label("Cross", *rect, {0.5f, 0.5f}, {100, 100}, {0, 4}, 60, kPanel)->SetText("×");
  kiln::Ref<BaseDialogController> self = &dialog;
  // The subscription goes into the dialog's own bag, and the handler does nothing once the dialog
  // is gone.
  bindings.Add(button->OnClick.Add([self] {
    if (auto* d = self.Get()) d->CloseDialog();
  }));
}

// Registers the builder under the path the first time only, so building a dialog again reuses the
// existing prefab. Callers keep the address of the result, so the registry's prefab has to outlive
// the dialogs that point to it.
kiln::Prefab& Registered(const char* path, kiln::Prefab::Builder builder) {
  kiln::PrefabRegistry& registry = kiln::Engine::Current().Prefabs();
  if (!registry.Contains(path)) registry.Register(path, std::move(builder));
  return *registry.Load(path);
}

}  // namespace

void GameDialogTemplates::BuildDictionary(kiln::GameObject& root) {
  Frame(root);
  kiln::RectTransform* panel = Panel(root, {900, 1400});
  auto* skeleton = kiln::CreateStretchedUIObject("Skeleton", panel)->GetGameObject().AddComponent<kiln::SkeletonGraphic>();
  auto data = std::make_shared<kiln::SkeletonDataAsset>("Dictionary");
  // The names come from the controller's constants because its listeners compare the finished
  // animation's name with them; under another name the dialog would never report that it had
  // opened or closed.
  data->AddAnimation({DictionaryDialogController::ShowAnimation, kSkeletonSeconds, {}});
  data->AddAnimation({DictionaryDialogController::kHideAnimation, kSkeletonSeconds, {}});
  skeleton->skeletonDataAsset = data;
  // Fully transparent and closed to raycasts: the skeleton is here for its timing, and the panel's
  // image is what the player sees.
  skeleton->SetColor({0, 0, 0, 0});
  skeleton->raycastTarget = false;
  kiln::RichTextLabel* title = Label("Title", *panel, {0.5f, 1}, {800, 120}, {0, -90}, kTitleSize, kText);
  title->SetFontStyle(kiln::FontStyles::Bold);
  Localized(*title, "Dialog.Dictionary.Title");
  // Lies in the middle of the panel, where the word list also goes; the controller switches it on
  // only when there are no words.
  kiln::RichTextLabel* info = Label("Info", *panel, {0.5f, 0.5f}, {760, 300}, {0, 0}, kTextSize, kMuted);
  Localized(*info, "Dialog.Dictionary.Empty");

  kiln::RectTransform* viewport = kiln::CreateStretchedUIObject("Viewport", panel);
  // On the 900 by 1400 panel these offsets leave a viewport of 820 by 1160, with the 180 at the
  // top kept free for the title and the close button.
  viewport->SetOffsetMin({40, 60});
  viewport->SetOffsetMax({-40, -180});
  // The image gives the mask a graphic to work with, and its zero alpha keeps it from covering the
  // panel.
  viewport->GetGameObject().AddComponent<kiln::Image>()->SetColor({1, 1, 1, 0});
  viewport->GetGameObject().AddComponent<kiln::Mask>()->showMaskGraphic = false;
  kiln::RectTransform* content = kiln::CreateUIObject("Content", viewport);
  // Anchored to both upper corners with the pivot at the top middle, so the content follows the
  // viewport's width and extends downwards from its top edge.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 4000});
  auto* grid = content->GetGameObject().AddComponent<kiln::GridLayoutGroup>();
  // Two columns of 395 and a gap of 20 take 810 of the viewport's 820, and each line of rows uses
  // 110 in height including its gap.
  grid->cellSize = {395, 90};
  grid->spacing = {20, 20};
  grid->constraint = kiln::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  auto* scroll = panel->GetGameObject().AddComponent<kiln::ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport;
  scroll->horizontal = false;

  auto* dialog = root.AddComponent<DictionaryDialogController>();
  dialog->backgroundSkeletonGraphic = skeleton;
  dialog->infoMessage = &info->GetGameObject();
  // The controller's Awake makes no rows unless both this field and the row template are set, so
  // they have to be in place before it runs.
  dialog->wordsListContent = content;
  dialog->dictionaryWordViewTemplate = &Registered(kDictionaryWordPath, BuildWordRow);
  CloseButton(*panel, *dialog, dialog->sceneBindings);
}

void GameDialogTemplates::BuildWordDescription(kiln::GameObject& root) {
  Frame(root);
  kiln::RectTransform* panel = Panel(root, {960, 1500});
  // Unlike the titles of the dictionary and the extra words, this one gets no localisation key;
  // the controller receives the label as titleText.
  kiln::RichTextLabel* title = Label("Title", *panel, {0.5f, 1}, {860, 120}, {0, -90}, kTitleSize, kText);
  title->SetFontStyle(kiln::FontStyles::Bold);
  kiln::RectTransform* reference = kiln::CreateStretchedUIObject("Page", panel);
  // On the 960 by 1500 panel this leaves 900 by 1300 below the title. The loading panel uses the
  // same offsets so that it covers exactly this area, and a change to one needs the same change to
  // the other.
  reference->SetOffsetMin({30, 30});
  reference->SetOffsetMax({-30, -170});
  kiln::RectTransform* loading = kiln::CreateStretchedUIObject("Loading", panel);
  loading->SetOffsetMin({30, 30});
  loading->SetOffsetMax({-30, -170});
  loading->GetGameObject().AddComponent<kiln::Image>()->SetColor({0.93f, 0.91f, 0.85f, 0.85f});
  kiln::RectTransform* spinner = kiln::CreateAnchoredUIObject("Spinner", loading, {0.5f, 0.5f}, {96, 96}, {0, 60});
  auto* ring = spinner->GetGameObject().AddComponent<kiln::Image>();
  ring->SetSprite(kiln::Sprite::Create("loading_ring", kSpriteSide, kSpriteSide));
  ring->SetColor(kSecondButton);
  ring->raycastTarget = false;
  Localized(*Label("Text", *loading, {0.5f, 0.5f}, {700, 100}, {0, -60}, kTextSize, kMuted), "Dialog.WordDescription.Loading");
  // Starts switched off, so the dialog does not open with the loading cover over the page; the
  // controller gets the object as loadingPanel.
  loading->GetGameObject().SetActive(false);

  auto* dialog = root.AddComponent<WordDescriptionDialogController>();
  dialog->titleText = title;
  dialog->referenceRectTransform = reference;
  dialog->loadingPanel = &loading->GetGameObject();
  dialog->webViewTemplate = &Registered(kWebViewPath, BuildWebView);
  CloseButton(*panel, *dialog, dialog->sceneBindings);
}

void GameDialogTemplates::BuildTutorial(kiln::GameObject& root) {
  Frame(root);
  auto* dialog = root.AddComponent<TutorialDialogController>();
  // A tap anywhere closes the message.
  dialog->closeArea = root.AddComponent<kiln::Button>();
  // The character stands to the lower left of the centre and the bubble to the upper right. Both
  // hang directly from the root, so the bubble's animation does not move the character.
  kiln::RectTransform* character = kiln::CreateAnchoredUIObject("Character", &root.GetTransform(), {0.5f, 0.5f},
                                                                {260, 260}, {-250, -260});
  auto* skeleton = character->GetGameObject().AddComponent<kiln::SkeletonGraphic>();
  skeleton->SetColor(kCoin);
  skeleton->raycastTarget = false;
  auto data = std::make_shared<kiln::SkeletonDataAsset>("TutorialCharacter");
  // Registered under the controller's own constants, so renaming one there carries over to here;
  // the idle animations last 2 s and 0.4 s.
  data->AddAnimation({TutorialDialogController::ShowAnimation, kSkeletonSeconds, {}});
  data->AddAnimation({TutorialDialogController::kIdleAnimation, 2, {}});
  data->AddAnimation({TutorialDialogController::kIdle2Animation, 0.4f, {}});
  skeleton->skeletonDataAsset = data;
  dialog->backgroundSkeletonGraphic = skeleton;
  // The bubble's sizes are those of the reference layout, scaled up for the screen.
  kiln::RectTransform* holder = kiln::CreateAnchoredUIObject("BubbleHolder", &root.GetTransform(), {0.5f, 0.5f},
                                                             {420, 240}, {60, 60});
  // The factor of 2 shows the 420 by 240 bubble as 840 by 480. It sits on a separate holder, so
  // the scale animation on the bubble has an object of its own and does not overwrite it.
  holder->SetLocalScale({2, 2, 1});
  kiln::RectTransform* bubble = kiln::CreateAnchoredUIObject("Bubble", holder, {0.5f, 0.5f}, {420, 240});
  bubble->GetGameObject().AddComponent<kiln::Image>()->SetColor(kPanel);
  bubble->GetGameObject().AddComponent<SimpleScaleDialogElementAnimation>()->AnimationDurationScaler = kPanelSeconds;
  dialog->bubbleRect = bubble;
  kiln::RectTransform* text = kiln::CreateStretchedUIObject("Text", bubble);
  // Leaves 388 by 216 for the text inside the bubble, before the holder's scaling.
  text->SetOffsetMin({16, 12});
  text->SetOffsetMax({-16, -12});
  auto* label = text->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->raycastTarget = false;
  label->SetAlignment(kiln::TextAlignment::Center);
  // Shows as 52 on the screen layout, since the holder doubles it.
  label->SetFontSize(26);
  label->SetColor(kText);
  dialog->tutorialText = label;
}

void GameDialogTemplates::BuildExtraWords(kiln::GameObject& root) {
  Frame(root);
  kiln::RectTransform* panel = Panel(root, {860, 1000});
  kiln::RichTextLabel* title = Label("Title", *panel, {0.5f, 1}, {800, 120}, {0, -90}, kTitleSize, kText);
  title->SetFontStyle(kiln::FontStyles::Bold);
  Localized(*title, "Dialog.ExtraWords.Title");
  kiln::RichTextLabel* info = Label("Info", *panel, {0.5f, 1}, {760, 160}, {0, -230}, kTextSize, kMuted);
  Localized(*info, "Dialog.ExtraWords.Info");

  // Groups the coin and the number under one parent, because the controller pulses this rect as
  // coinsAmountPanel and both should grow together. The coin hangs from its left edge and the
  // number from its right.
  kiln::RectTransform* amount = kiln::CreateAnchoredUIObject("Amount", panel, {0.5f, 0.5f}, {420, 160}, {0, 40});
  kiln::RectTransform* coin = kiln::CreateAnchoredUIObject("Coin", amount, {0, 0.5f}, {120, 120}, {70, 0});
  auto* coinImage = coin->GetGameObject().AddComponent<kiln::Image>();
  coinImage->SetSprite(kiln::Sprite::Create("coin_disc", kSpriteSide, kSpriteSide));
  coinImage->SetColor(kCoin);
  coinImage->raycastTarget = false;
  kiln::RichTextLabel* amountText = Label("Text", *amount, {1, 0.5f}, {260, 160}, {-130, 0}, 96, kText);
  amountText->SetFontStyle(kiln::FontStyles::Bold);

  auto* dialog = root.AddComponent<ExtraWordsDialogController>();
  kiln::Ref<ExtraWordsDialogController> self = dialog;
  kiln::RichTextLabel* doubleCaption = nullptr;
  kiln::Button* doubling = Button("Double", *panel, {0, 300}, {620, 130}, kSecondButton, doubleCaption);
  // Button gives captions the dark lettering chosen for amber; on this green button the cream
  // panel colour replaces it.
  doubleCaption->SetColor(kPanel);
  Localized(*doubleCaption, "Dialog.ExtraWords.Double");
  auto* rewarded = doubling->GetGameObject().AddComponent<Corvane::Modules::Ads::RewardedButton>();
  // The same constant serves as the bundle Id in ExtraWordsDialogController, so the button and the
  // confirmation offer refer to one placement.
  rewarded->placement = Corvane::Modules::Ads::AdConst::kRewardedExtraWords;
  kiln::RichTextLabel* collectCaption = nullptr;
  // Sits 170 below the doubling button, at 130 instead of 300; with both 130 high, a gap of 40
  // stays between them.
  kiln::Button* collect = Button("Collect", *panel, {0, 130}, {620, 130}, kButton, collectCaption);

  dialog->rewardedButton = rewarded;
  dialog->rewardedButtonObject = &doubling->GetGameObject();
  dialog->coinsAmountPanel = amount;
  dialog->coinsAmountText = amountText;
  dialog->coinsIcon = coin;
  // The key stays empty here because UpdateViews picks it on each showing: the "Get" key while the
  // counter is above zero, the "Close" key otherwise.
  dialog->collectCoinsButtonText = Localized(*collectCaption, "");
  dialog->sceneBindings.Add(doubling->OnClick.Add([self] {
    if (auto* d = self.Get()) d->OnRewardedClick();
  }));
  dialog->sceneBindings.Add(collect->OnClick.Add([self] {
    if (auto* d = self.Get()) d->OnGetClick();
  }));
}

}  // namespace Corvane::Dialogs

/*
 * Builds the dialog templates in code and registers each under a path made from its type.
 * OpenedTypes lists the types, BuilderOf picks a builder for each, and Register or All puts them
 * into the prefab registry. A builder first gives the root its canvas and raycaster, then adds the
 * controller and the children, and wires those children into the controller's fields. Types
 * without a layout of their own get a dimmed screen with an empty panel. The panel helpers at the
 * end are shared with the feature builders.
 */
#include "shell/dialogs/DialogTemplates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/media/SkeletonDataAsset.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Sprite.h"
#include "foundation/localization/LocalizedComponent.h"
#include "game/dialogs/GameDialogTemplates.h"
#include "game/dialogs/LevelCompleteDialogController.h"
#include "meta/MetaDialogTemplates.h"
#include "shell/dialogs/BannerSwitchDialogComponent.h"
#include "shell/dialogs/DialogCatalogue.h"
#include "shell/dialogs/LoadingDialogController.h"
#include "shell/dialogs/LockScreenDialogController.h"
#include "shell/dialogs/NotificationDialogController.h"
#include "shell/dialogs/SimpleFadeDialogElementAnimation.h"
#include "shell/dialogs/SimpleMoveDialogElementAnimation.h"
#include "shell/dialogs/SimpleScaleDialogElementAnimation.h"
#include "shell/dialogs/WaitingDialogController.h"

namespace Corvane::Dialogs {

namespace {

// Seconds of the curtain's two animations.
constexpr float kCurtainShowSeconds = 0.5f;
// The two curtain times are the lengths given to the animations in BuildLoading, so changing them
// changes how long a screen change stays covered.
constexpr float kCurtainHideSeconds = 0.5f;
// Seconds of the level-complete celebration.
constexpr float kLevelCompleteSeconds = 2.5f;
// Seconds the plain dialogs' panel takes to grow in.
constexpr float kPanelSeconds = 0.3f;

// The dialogs' look. The curtain is the colour of the loading screen, so a screen
// change reads as one calm sheet; what opens over a screen dims it.
constexpr kiln::Color kCurtain{0.09f, 0.16f, 0.12f, 1};
constexpr kiln::Color kDim{0, 0, 0, 0.6f};
constexpr kiln::Color kCelebrationDim{0.02f, 0.05f, 0.03f, 0.7f};
constexpr kiln::Color kCompliment{1, 0.86f, 0.5f, 1};
constexpr kiln::Color kToast{0.07f, 0.09f, 0.08f, 0.9f};
constexpr kiln::Color kPanel{0.97f, 0.95f, 0.89f, 1};
constexpr kiln::Color kSpinner{1, 1, 1, 0.85f};
// The prompts' panels: dark text, amber buttons with dark bold labels.
constexpr kiln::Color kPanelText{0.16f, 0.2f, 0.16f, 1};
constexpr kiln::Color kButton{0.96f, 0.7f, 0.26f, 1};
constexpr kiln::Color kButtonText{0.16f, 0.12f, 0.05f, 1};
constexpr float kButtonFontSize = 44;
constexpr float kComplimentFontSize = 120;
constexpr float kSpinnerSide = 96;
// The waiting text sits under the spinner at the screen's centre.
constexpr kiln::Vector2 kSpinnerPosition{0, 60};
constexpr kiln::Vector2 kWaitingTextSize{900, 100};
constexpr kiln::Vector2 kWaitingTextPosition{0, -60};
// Generated art is square; names with "ring" draw round.
constexpr float kSpriteSide = 256;

kiln::SpritePtr NamedSprite(const char* name) { return kiln::Sprite::Create(name, kSpriteSide, kSpriteSide); }

// Without stretch the new rectangle keeps the default layout of CreateUIObject, and the caller
// sets its anchors, size or position.
kiln::RectTransform* Child(const std::string& name, kiln::GameObject& parent, bool stretch) {
  kiln::RectTransform* rect = kiln::CreateUIObject(name, &parent.GetTransform());
  if (stretch) kiln::StretchToParent(*rect);
  return rect;
}

// The dialog's own canvas and raycaster over the whole screen.
void Frame(kiln::GameObject& root) {
  auto* rect = root.AddComponent<kiln::RectTransform>();
  kiln::StretchToParent(*rect);
  root.AddComponent<kiln::Canvas>();
  // The controller looks up a raycaster at each hand-out and switches it to allow or refuse
  // touches, so each template needs one.
  root.AddComponent<kiln::GraphicRaycaster>();
}

// A full-screen graphic that catches every touch on the dialog's canvas.
kiln::Image* Blocker(kiln::GameObject& root, kiln::Color color) {
  auto* image = Child("Blocker", root, true)->GetGameObject().AddComponent<kiln::Image>();
  image->SetColor(color);
  return image;
}

// Fills its parent and lets touches through, so a label laid over a button does not take the
// button's presses. Callers that want a smaller box reset the anchors afterwards.
kiln::RichTextLabel* Label(const std::string& name, kiln::GameObject& parent) {
  auto* label = Child(name, parent, true)->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->raycastTarget = false;
  label->SetAlignment(kiln::TextAlignment::Center);
  return label;
}

void BuildLoading(kiln::GameObject& root) {
  Frame(root);
  auto* dialog = root.AddComponent<LoadingDialogController>();
  auto* graphic = Child("Curtain", root, true)->GetGameObject().AddComponent<kiln::SkeletonGraphic>();
  auto data = std::make_shared<kiln::SkeletonDataAsset>("LoadingCurtain");
  // The animation names come from the controller's own constants, so the asset and the code that
  // plays it cannot drift apart.
  data->AddAnimation({LoadingDialogController::ShowAnimation, kCurtainShowSeconds, {}});
  data->AddAnimation({LoadingDialogController::kHideAnimation, kCurtainHideSeconds, {}});
  graphic->skeletonDataAsset = data;
  graphic->SetColor(kCurtain);
  dialog->loadingScreenSkeletonGraphic = graphic;
}

// The celebration plays over the board without blocking it: the game screen holds its
// own input lock while it runs.
void BuildLevelComplete(kiln::GameObject& root) {
  Frame(root);
  auto* dialog = root.AddComponent<LevelCompleteDialogController>();
  auto* graphic = Child("Celebration", root, true)->GetGameObject().AddComponent<kiln::SkeletonGraphic>();
  // Label switches off touches for the compliment as well, so neither graphic of this dialog
  // catches any.
  graphic->raycastTarget = false;
  auto data = std::make_shared<kiln::SkeletonDataAsset>("LevelComplete");
  data->AddAnimation({LevelCompleteDialogController::kLevelCompleteAnimation, kLevelCompleteSeconds, {}});
  graphic->skeletonDataAsset = data;
  graphic->SetColor(kCelebrationDim);
  dialog->levelCompleteSkeletonGraphic = graphic;
  kiln::RichTextLabel* compliment = Label("Compliment", root);
  compliment->SetFontSize(kComplimentFontSize);
  compliment->SetFontStyle(kiln::FontStyles::Bold);
  compliment->SetColor(kCompliment);
  dialog->complimentText = compliment;
}

void BuildLockScreen(kiln::GameObject& root) {
  Frame(root);
  root.AddComponent<LockScreenDialogController>();
  // Alpha 0 makes the sheet invisible while it still catches touches, so the screen is locked
  // without looking any different.
  Blocker(root, kiln::Color{0, 0, 0, 0});
}

void BuildNotification(kiln::GameObject& root) {
  Frame(root);
  auto* toast = root.AddComponent<NotificationDialogController>();
  kiln::RectTransform* body = Child("Body", root, false);
  // High in the header band, clear of the board below it.
  body->SetAnchorMin({0.08f, 0.86f});
  // The anchors are fractions of the screen: 0.08 to 0.92 gives 84% of the width and 0.86 to 0.95
  // gives 9% of the height. The zero offsets below make the body fill exactly that band.
  body->SetAnchorMax({0.92f, 0.95f});
  body->SetOffsetMin({0, 0});
  body->SetOffsetMax({0, 0});
  // Covers the whole body, so a toast never takes a touch meant for the screen under it.
  body->GetGameObject().AddComponent<kiln::CanvasGroup>()->blocksRaycasts = false;
  auto* fade = body->GetGameObject().AddComponent<SimpleFadeDialogElementAnimation>();
  fade->AnimationDurationScaler = 0.25f;
  // Each kind gets its own background with a message inside, stored under the kind, so the
  // controller can pick the pair it needs.
  for (NotificationType kind : {NotificationType::Simple, NotificationType::WithIcon}) {
    kiln::RectTransform* background = Child("Background" + kiln::EnumName(kind), body->GetGameObject(), true);
    auto* image = background->GetGameObject().AddComponent<kiln::Image>();
    image->raycastTarget = false;
    image->SetColor(kToast);
    toast->backgrounds[kind] = &background->GetGameObject();
    toast->messages[kind] = Label("Message", background->GetGameObject());
  }
  // Has to come after the loop, which creates this background; before it the map entry would be
  // null and the dereference would fail.
  kiln::GameObject& withIcon = *toast->backgrounds[NotificationType::WithIcon].Get();
  // The icon hangs under the WithIcon background, so it shows and hides together with it.
  kiln::RectTransform* icon = Child("Icon" + kiln::EnumName(NotificationIconType::QuestCompleted), withIcon, false);
  icon->GetGameObject().AddComponent<kiln::Image>()->raycastTarget = false;
  toast->icons[NotificationIconType::QuestCompleted] = &icon->GetGameObject();
}

void BuildWaiting(kiln::GameObject& root) {
  Frame(root);
  auto* waiting = root.AddComponent<WaitingDialogController>();
  // The controller keeps the blocker as its background image, so the sheet that dims the screen is
  // also the one that stops touches.
  waiting->backgroundImage = Blocker(root, kiln::Color{0, 0, 0, 0.5f});
  kiln::RectTransform* icon = Child("Spinner", root, false);
  icon->SetSizeDelta({kSpinnerSide, kSpinnerSide});
  icon->SetAnchoredPosition(kSpinnerPosition);
  auto* spinner = icon->GetGameObject().AddComponent<kiln::Image>();
  spinner->SetSprite(NamedSprite("waiting_spinner_ring"));
  spinner->SetColor(kSpinner);
  spinner->raycastTarget = false;
  waiting->icon = &icon->GetGameObject();
  kiln::RichTextLabel* text = Label("LoadingText", root);
  // Label stretched the text over the whole screen. Both anchors must first meet at the centre,
  // since a size delta is the real size only when the anchors coincide. With centred pivots the
  // spinner then spans 12 to 108 above the centre and the text 10 to 110 below it, which leaves a
  // gap of 22.
  auto* textRect = text->GetRectTransform();
  textRect->SetAnchorMin({0.5f, 0.5f});
  textRect->SetAnchorMax({0.5f, 0.5f});
  textRect->SetSizeDelta(kWaitingTextSize);
  textRect->SetAnchoredPosition(kWaitingTextPosition);
  auto* localized = text->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  localized->label_ = text;
  localized->SetKey("Dialog.Waiting.Loading");
  waiting->loadingText = text;
}

// The dialogs opened over the game screen that cover its banner.
bool CoversGameBanner(DialogType type) {
  switch (type) {
    case DialogType::Dictionary:
    case DialogType::WordDescription:
    case DialogType::ExtraWords:
    case DialogType::Shop:
    case DialogType::ZavaruZuvud: return true;
    default: return false;
  }
}

// A dialog whose feature gives it its content later: a dimmed full-screen blocker and
// an empty panel that grows in.
void BuildPlain(kiln::GameObject& root, DialogType type) { DialogTemplates::Panel(root, type, {600, 800}); }

}  // namespace

// Frame comes first because the children need the root's rectangle and canvas, and the blocker is
// made before the panel so that the dim sheet lies behind it. The controller is not returned, and
// a type without one would still get its frame and panel, so pass only types that OpenedTypes
// lists. The caller fills the returned panel.
kiln::RectTransform* DialogTemplates::Panel(kiln::GameObject& root, DialogType type, kiln::Vector2 size) {
  Frame(root);
  DialogCatalogue::AddController(root, type);
  if (CoversGameBanner(type)) root.AddComponent<BannerSwitchDialogComponent>();
  Blocker(root, kDim);
  kiln::RectTransform* panel = Child("Panel", root, false);
  panel->SetSizeDelta(size);
  panel->GetGameObject().AddComponent<kiln::Image>()->SetColor(kPanel);
  // The controller collects element animations from its active descendants, so this one joins the
  // show sequence without being registered, and runs backwards on close.
  auto* grow = panel->GetGameObject().AddComponent<SimpleScaleDialogElementAnimation>();
  grow->AnimationDurationScaler = kPanelSeconds;
  return panel;
}

// `bottom` and `top` are fractions of the panel's height counted from its lower edge. On a 600 by
// 800 panel, 0.5 and 0.75 give a band 528 wide (0.88 of 600) and 200 high.
kiln::RichTextLabel* DialogTemplates::PanelText(kiln::RectTransform& panel, const std::string& name,
                                                const std::string& key, float bottom, float top, float fontSize) {
  kiln::RectTransform* rect = Child(name, panel.GetGameObject(), false);
  rect->SetAnchorMin({0.06f, bottom});
  rect->SetAnchorMax({0.94f, top});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  auto* label = rect->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->raycastTarget = false;
  label->SetAlignment(kiln::TextAlignment::Center);
  label->SetFontSize(fontSize);
  label->SetColor(kPanelText);
  // With an empty key no localization component is added, so the caller sets the text itself and
  // no translation is attached to overwrite it.
  if (!key.empty()) {
    auto* localized = rect->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
    localized->label_ = label;
    localized->SetKey(key);
  }
  return label;
}

// `at` is a point in fractions of the panel and `size` is in layout units: on a 600 by 800 panel,
// {0.5, 0.1} puts the anchor 300 across and 80 up. Unlike PanelText, the label gets a localization
// component whatever the key is.
kiln::Button* DialogTemplates::PanelButton(kiln::RectTransform& panel, const std::string& name, const std::string& key,
                                           kiln::Vector2 at, kiln::Vector2 size) {
  kiln::RectTransform* rect = Child(name, panel.GetGameObject(), false);
  rect->SetAnchorMin(at);
  rect->SetAnchorMax(at);
  rect->SetSizeDelta(size);
  // This image is what a press lands on, since the label above it ignores touches.
  rect->GetGameObject().AddComponent<kiln::Image>()->SetColor(kButton);
  auto* button = rect->GetGameObject().AddComponent<kiln::Button>();
  kiln::RichTextLabel* label = Label("Label", rect->GetGameObject());
  label->SetFontSize(kButtonFontSize);
  label->SetFontStyle(kiln::FontStyles::Bold);
  label->SetColor(kButtonText);
  auto* localized = label->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  localized->label_ = label;
  localized->SetKey(key);
  return button;
}

// Reads the enum's table, so a new DialogType is picked up without a change here. The two types
// left out are those for which DialogCatalogue has no controller.
std::vector<DialogType> DialogTemplates::OpenedTypes() {
  std::vector<DialogType> types;
  for (const kiln::EnumEntry& entry : kiln::EnumTable<DialogType>()) {
    auto type = static_cast<DialogType>(entry.value);
    if (type != DialogType::None && type != DialogType::GameBoostInfo) types.push_back(type);
  }
  return types;
}

// The enum name is part of the path, so a member named Shop gives "Dialogs/ShopDialog", and
// renaming a member moves its template. Registering and loading both go through this method and so
// agree.
std::string DialogTemplates::PathOf(DialogType type) { return "Dialogs/" + kiln::EnumName(type) + "Dialog"; }

namespace {
// The nine types named here are settled first, so MetaDialogTemplates is never asked about them.
kiln::Prefab::Builder BuilderOf(DialogType type) {
  switch (type) {
    case DialogType::Loading: return BuildLoading;
    case DialogType::LevelComplete: return BuildLevelComplete;
    case DialogType::LockScreen: return BuildLockScreen;
    case DialogType::Notification: return BuildNotification;
    case DialogType::Waiting: return BuildWaiting;
    case DialogType::Dictionary: return GameDialogTemplates::BuildDictionary;
    case DialogType::WordDescription: return GameDialogTemplates::BuildWordDescription;
    case DialogType::ExtraWords: return GameDialogTemplates::BuildExtraWords;
    case DialogType::Tutorial: return GameDialogTemplates::BuildTutorial;
    default:
      // An empty builder means the meta features have no layout for this type, and it falls
      // through to the plain panel.
      if (kiln::Prefab::Builder feature = Corvane::Meta::MetaDialogTemplates::BuilderOf(type)) return feature;
      // The type is captured by value because the builder runs after this call has returned.
      return [type](kiln::GameObject& root) { BuildPlain(root, type); };
  }
}
}  // namespace

void DialogTemplates::Register(kiln::PrefabRegistry& registry) {
  for (DialogType type : OpenedTypes()) registry.Register(PathOf(type), BuilderOf(type));
}

// Works whether or not Register ran before: a path already in the registry keeps its builder, and
// a missing one is added just before it is loaded. The result follows the order of OpenedTypes, so
// entry i belongs to type i.
std::vector<kiln::Prefab*> DialogTemplates::All() {
  kiln::PrefabRegistry& registry = kiln::Engine::Current().Prefabs();
  std::vector<kiln::Prefab*> out;
  for (DialogType type : OpenedTypes()) {
    if (!registry.Contains(PathOf(type))) registry.Register(PathOf(type), BuilderOf(type));
    out.push_back(registry.Load(PathOf(type)));
  }
  return out;
}

}  // namespace Corvane::Dialogs

/*
 * Builds the tutorial overlay's parts in code and assembles the scene objects that show them.
 * Register stores a builder for each part under its path, and Build loads those templates into the
 * pool, then creates the overlay area, the fixed message places, the controller and the block
 * screen. The order matters: the pool needs its templates before it wakes, and the controller must
 * exist before the block screen is activated and registers with it.
 */
#include "game/tutorials/TutorialTemplates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Sprite.h"
#include "game/tutorials/TutorialBlockScreen.h"
#include "game/tutorials/TutorialItemsPool.h"
#include "game/tutorials/TutorialsController.h"
#include "game/tutorials/views/BackgroundCombineView.h"
#include "game/tutorials/views/BaseHandCombineView.h"
#include "game/tutorials/views/MessageCombineView.h"
#include "game/tutorials/views/TutorialView.h"

namespace Corvane::Tutorials {

namespace {

constexpr kiln::Color kDim{0, 0, 0, 0.65f};
constexpr kiln::Color kBubble{0.98f, 0.95f, 0.86f, 1};
constexpr kiln::Color kBubbleText{0.2f, 0.14f, 0.08f, 1};
constexpr kiln::Color kHand{1, 1, 1, 1};
constexpr kiln::Vector2 kMessageSize{640, 220};
constexpr kiln::Vector2 kHandSize{150, 150};
constexpr float kMessageFont = 44;
constexpr const char* kHandSprite = "Sprites/UI/hand_pointer";
constexpr float kSpriteSide = 128;

// A part starts faded out: the overlay's show fades it in.
kiln::RectTransform* PartRoot(kiln::GameObject& root) {
  auto* rect = root.AddComponent<kiln::RectTransform>();
  root.AddComponent<kiln::CanvasGroup>()->alpha = 0;
  return rect;
}

// The part's tap area: the part binds its click when it wakes.
void BindTap(kiln::GameObject& root, CombineView* view) { view->tapArea = root.AddComponent<kiln::Button>(); }

// Shared by the dim and the block screen, which differ only in colour and in the type that keys
// them in the pool.
void BuildBackground(kiln::GameObject& root, CombineType type, kiln::Color color) {
  auto* rect = PartRoot(root);
  kiln::StretchToParent(*rect);
  root.AddComponent<kiln::Image>()->SetColor(color);
  auto* view = root.AddComponent<BackgroundCombineView>();
  view->combineType = type;
  // A child of the background, so views lifted into it are drawn over the dim and stay bright.
  view->viewToTutorialContainer = kiln::CreateStretchedUIObject("ViewToTutorialContainer", rect);
  BindTap(root, view);
}

void BuildHand(kiln::GameObject& root, bool pointer) {
  auto* rect = PartRoot(root);
  rect->SetSizeDelta(kHandSize);
  auto* image = root.AddComponent<kiln::Image>();
  image->SetSprite(kiln::Sprite::Create(kHandSprite, kSpriteSide, kSpriteSide));
  image->SetColor(kHand);
  // The hand lies over the thing it points at, so it must let touches through to it.
  image->raycastTarget = false;
  if (pointer)
    root.AddComponent<HandPointerCombineView>();
  else
    root.AddComponent<HandClickCombineView>();
}

}  // namespace

// Stores the builders only; each runs on the root of a template when the registry needs it. The
// six paths are registered together, and Build relies on that.
void TutorialTemplates::Register(kiln::PrefabRegistry& registry) {
  registry.Register(kTutorialViewPath, [](kiln::GameObject& root) {
    kiln::StretchToParent(*PartRoot(root));
    root.AddComponent<TutorialView>();
  });
  registry.Register(kBackgroundPath, [](kiln::GameObject& root) { BuildBackground(root, CombineType::Background, kDim); });
  // Transparent, but it takes every touch.
  registry.Register(kBlockScreenPath,
                    [](kiln::GameObject& root) { BuildBackground(root, CombineType::BlockScreen, {0, 0, 0, 0}); });
  registry.Register(kMessagePath, [](kiln::GameObject& root) {
    auto* rect = PartRoot(root);
    rect->SetSizeDelta(kMessageSize);
    root.AddComponent<kiln::Image>()->SetColor(kBubble);
    auto* view = root.AddComponent<MessageCombineView>();
    auto* textRect = kiln::CreateStretchedUIObject("Text", rect);
    // Insets of 24 at the sides and 16 above and below leave a text area of 592 by 188 inside the
    // 640 by 220 bubble.
    textRect->SetOffsetMin({24, 16});
    textRect->SetOffsetMax({-24, -16});
    auto* label = textRect->GetGameObject().AddComponent<kiln::RichTextLabel>();
    label->SetFontSize(kMessageFont);
    label->SetAlignment(kiln::TextAlignment::Center);
    label->SetColor(kBubbleText);
    // Touches pass through the text to the bubble, whose button is the tap area.
    label->raycastTarget = false;
    view->text = label;
    BindTap(root, view);
  });
  registry.Register(kHandClickPath, [](kiln::GameObject& root) { BuildHand(root, false); });
  registry.Register(kHandPointerPath, [](kiln::GameObject& root) { BuildHand(root, true); });
}

TutorialsController* TutorialTemplates::Build(kiln::GameObject& canvasRoot) {
  auto& prefabs = kiln::Engine::Current().Prefabs();
  // One path stands for all six: if the overlay root is missing, the whole set is registered. The
  // canvas root needs a rect of its own, as the places and the block screen are created under it.
  if (!prefabs.Load(kTutorialViewPath)) Register(prefabs);
  auto* rect = kiln::GetRectTransform(canvasRoot);

  kiln::GameObject* poolObject = kiln::GameObject::Create("TutorialItemsPool", &canvasRoot.GetTransform());
  // The templates go in before the pool wakes up and prefills.
  poolObject->SetActive(false);
  auto* pool = poolObject->AddComponent<TutorialItemsPool>();
  for (const char* path : {kTutorialViewPath, kBackgroundPath, kBlockScreenPath, kMessagePath, kHandClickPath,
                           kHandPointerPath})
    pool->tutorialPoolItems.push_back(prefabs.Load(path));
  // Activation wakes the pool, which then prefills one item per template.
  poolObject->SetActive(true);

  auto* overlays = kiln::CreateStretchedUIObject("Overlays", &canvasRoot.GetTransform());
  // The fixed message places, in the 1080 x 1920 reference layout.
  auto place = [&](Orientation orientation, float anchorY) {
    // Each place has the size of a message bubble and is anchored at the middle of the width. A
    // height of 0.8 puts the anchor at 1536 of the 1920 reference units, and 0.2 puts it at 384.
    auto* at = kiln::CreateAnchoredUIObject("Message" + kiln::EnumName(orientation), rect, {0.5f, anchorY}, kMessageSize);
    return kiln::Ref<kiln::RectTransform>(at);
  };
  // Created before the block screen below, whose enabling looks up the controller's instance.
  auto* controller = canvasRoot.AddComponent<TutorialsController>();
  controller->tutorialItemsPool = pool;
  controller->tutorialsRect = overlays;
  controller->MessagesStaticRects[Orientation::GameScreenTop] = place(Orientation::GameScreenTop, 0.8f);
  controller->MessagesStaticRects[Orientation::GameScreenCenter] = place(Orientation::GameScreenCenter, 0.5f);
  controller->MessagesStaticRects[Orientation::GameScreenBottom] = place(Orientation::GameScreenBottom, 0.2f);

  // The block screen between the steps of a chained tutorial, over everything.
  auto* blockRect = kiln::CreateStretchedUIObject("TutorialBlockScreen", rect);
  // Kept inactive until its fields are set, so it does not register half configured.
  blockRect->GetGameObject().SetActive(false);
  auto* block = blockRect->GetGameObject().AddComponent<TutorialBlockScreen>();
  block->combines = {CombineType::BlockScreen};
  // These two flags let the block screen pass the controller's filters: it can appear over an
  // active dialog and while another tutorial's overlay is still shown.
  block->needShowOnDialogsToo = true;
  block->isMultiPlay = true;
  blockRect->GetGameObject().SetActive(true);
  return controller;
}

}  // namespace Corvane::Tutorials

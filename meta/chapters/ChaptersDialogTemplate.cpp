/*
 * Builds the chapters dialog: a panel with a title, a masked vertical list and a close button. The
 * rows have a template of their own, registered on first need and handed to the list adapter.
 * Building also fills the Refs that the controller and the row view work through, so a part they
 * use at run time has to be stored there.
 */
#include "meta/chapters/ChaptersDialogTemplate.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "meta/MetaTemplateParts.h"
#include "meta/chapters/ChapterArt.h"
#include "meta/chapters/ChaptersDialogController.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/ui/ButtonAction.h"

namespace Corvane::Dialogs::Chapters {

namespace {
using T = DialogTemplates;

constexpr const char* kItemPath = "Dialogs/ChapterItemView";
constexpr kiln::Vector2 kPanelSize{960, 1500};
constexpr float kRowHeight = 280;
constexpr kiln::Color kRow{0.93f, 0.89f, 0.78f, 1};
constexpr kiln::Color kText{0.16f, 0.2f, 0.16f, 1};
constexpr kiln::Color kLock{0.1f, 0.12f, 0.1f, 0.75f};

// The label comes back as the result and its localized component through the last parameter, since
// a caller may need either. Setting label_ ties the two together.
kiln::RichTextLabel* Text(kiln::RectTransform& parent, const std::string& name, kiln::Vector2 min, kiln::Vector2 max,
                          float size, kiln::FontStyles style, Extensions::Localization::LocalizedComponent*& localized) {
  auto* label = Corvane::Meta::BandLabel(parent, name, min, max, size, kText, kiln::TextAlignment::Left, style);
  localized = label->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  localized->label_ = label;
  return label;
}

void BuildItem(kiln::GameObject& root) {
  auto* rect = root.AddComponent<kiln::RectTransform>();
  rect->SetSizeDelta({0, kRowHeight});
  auto* view = root.AddComponent<ChapterItemView>();
  view->chapterSettings = ChapterArt::Shared();
  kiln::RectTransform* card = kiln::CreateStretchedUIObject("Card", rect);
  card->SetOffsetMin({40, 0});
  card->SetOffsetMax({-40, 0});
  card->GetGameObject().AddComponent<kiln::Image>()->SetColor(kRow);
  kiln::RectTransform* picture = kiln::CreateUIObject("Picture", card);
  // The picture ends at 0.34 of the card's width and the texts start at 0.38. In height, 280 less
  // 16 at the top and bottom leaves 248, room for the 150 lock disc.
  picture->SetAnchorMin({0, 0});
  picture->SetAnchorMax({0.34f, 1});
  picture->SetOffsetMin({16, 16});
  picture->SetOffsetMax({0, -16});
  auto* image = picture->GetGameObject().AddComponent<kiln::Image>();
  image->raycastTarget = false;
  view->chapterImage = image;
  // Only the picture and the title are listed as lockable, so the number and the level range keep
  // their colours on a locked row.
  view->lockableImages.emplace_back(picture->GetGameObject().AddComponent<Corvane::Utils::GrayscaleImage>());
  // Each Text call overwrites this pointer, so it has to be stored in the view before the next
  // call.
  Extensions::Localization::LocalizedComponent* localized = nullptr;
  Text(*card, "Number", {0.38f, 0.66f}, {0.98f, 0.94f}, 38, kiln::FontStyles::Normal, localized);
  view->chapterIndexText = localized;
  auto* title = Text(*card, "Title", {0.38f, 0.34f}, {0.98f, 0.66f}, 52, kiln::FontStyles::Bold, localized);
  view->titleText = localized;
  view->lockableLabels.emplace_back(title->GetGameObject().AddComponent<Corvane::Utils::GrayscaleText>());
  Text(*card, "Levels", {0.38f, 0.06f}, {0.98f, 0.34f}, 36, kiln::FontStyles::Normal, localized);
  view->levelText = localized;
  kiln::RectTransform* lock = kiln::CreateAnchoredUIObject("Lock", picture, {0.5f, 0.5f}, {150, 150});
  auto* lockImage = lock->GetGameObject().AddComponent<kiln::Image>();
  lockImage->SetSprite(kiln::Sprite::Create("lock_disc", 150, 150));
  lockImage->SetColor(kLock);
  lockImage->raycastTarget = false;
  view->lockIcon = lock->GetGameObject().AddComponent<kiln::CanvasGroup>();
}

kiln::Prefab* ItemTemplate() {
  kiln::PrefabRegistry& registry = kiln::Engine::Current().Prefabs();
  // The check keeps a second build of the dialog from registering the same path again.
  if (!registry.Contains(kItemPath)) registry.Register(kItemPath, BuildItem);
  return registry.Load(kItemPath);
}
}  // namespace

void ChaptersDialogTemplate::Build(kiln::GameObject& root) {
  kiln::RectTransform* panel = T::Panel(root, DialogType::Chapters, kPanelSize);
  auto* dialog = root.GetComponent<ChaptersDialogController>();
  T::PanelText(*panel, "Title", "Chapters.Dialog.Title", 0.91f, 0.98f, 60)->SetFontStyle(kiln::FontStyles::Bold);
  kiln::RectTransform* view = kiln::CreateUIObject("List", panel);
  // The list ends at 0.9 of the panel, below the title that starts at 0.91. It takes 0.87 of 1500,
  // which is 1305 units, so between four and five rows of 280 fit at once.
  view->SetAnchorMin({0, 0.03f});
  view->SetAnchorMax({1, 0.9f});
  view->SetOffsetMin({0, 0});
  view->SetOffsetMax({0, 0});
  view->GetGameObject().AddComponent<kiln::Image>()->SetColor({0, 0, 0, 0});
  view->GetGameObject().AddComponent<kiln::Mask>();
  auto* scroll = view->GetGameObject().AddComponent<kiln::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = kiln::ScrollRect::MovementType::Clamped;
  kiln::RectTransform* content = kiln::CreateUIObject("Content", view);
  // Anchored and pivoted at the top edge, so that added height extends downwards and the first row
  // stays at the top.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  scroll->content = content;
  scroll->viewport = view;
  auto* adapter = view->GetGameObject().AddComponent<ChaptersListAdapter>();
  adapter->scrollRect = scroll;
  adapter->content = content;
  adapter->itemTemplate = ItemTemplate();
  // The same constant sizes the row template, so the two heights agree.
  adapter->rowHeight = kRowHeight;
  dialog->chaptersListAdapter = adapter;
  kiln::Button* close = T::PanelButton(*panel, "CloseButton", "Dialog.Button.Close", {0.93f, 0.95f}, {96, 96});
  kiln::Ref<ChaptersDialogController> self = dialog;
  close->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [self] {
    if (auto* d = self.Get()) d->CloseDialog();
  };
  // Stored so that UpdateViews can hide the button during the ceremony.
  dialog->btnCLose = &close->GetGameObject();
}

}  // namespace Corvane::Dialogs::Chapters

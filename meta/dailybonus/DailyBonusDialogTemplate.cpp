/*
 * Builds the daily bonus dialog's object tree in code and wires its views together. Build makes
 * the panel, the title, a masked area with kCardViews cards and the close button; Card makes one
 * card from a content, a header and a status part and links them to its DailyBonusItemView. Face
 * and HeaderGroup append their icons and labels to lists in those views, so the order in which
 * Card calls them sets the order of the lists. The controller must be on the root by the time the
 * panel has been made, as Build fills its fields directly.
 */
#include "meta/dailybonus/DailyBonusDialogTemplate.h"

#include <memory>
#include <string>

#include "commerce/ads/AdConst.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Sprite.h"
#include "meta/dailybonus/DailyBonusDialogController.h"
#include "meta/dailybonus/DailyBonusDialogView.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/ui/ButtonAction.h"

namespace Corvane::Views::DailyBonus {

namespace {

using Corvane::Dialogs::DailyBonusDialogController;
using Corvane::Dialogs::DialogTemplates;
using Corvane::Modules::DailyBonus::DailyBonusRewardType;

constexpr kiln::Vector2 kPanelSize{980, 1420};
// Three columns span 2 * 305 + 280 = 890 of the 940 width. Two rows end at 20 + 530 + 480 = 1030
// of the 1120 height; a third would start at 1080 and be cut by the mask, so more rows need a
// larger content.
constexpr kiln::Vector2 kContentSize{940, 1120};
constexpr kiln::Vector2 kCardSize{280, 480};
constexpr int kColumns = 3;
// Steps run from centre to centre: 305 leaves a gap of 25 between cards 280 wide, and 530 leaves
// 50 between cards 480 high.
constexpr float kColumnStep = 305;
constexpr float kRowStep = 530;
constexpr float kIconSide = 150;
constexpr float kSpriteSide = 128;
constexpr kiln::Color kText{0.16f, 0.2f, 0.16f, 1};
constexpr kiln::Color kLockedBack{0.2f, 0.34f, 0.26f, 1};
constexpr kiln::Color kUnlockedBack{0.99f, 0.88f, 0.62f, 1};
constexpr kiln::Color kHeaderUnlocked{0.96f, 0.7f, 0.26f, 1};
constexpr kiln::Color kHeaderLocked{0.55f, 0.6f, 0.55f, 1};
constexpr kiln::Color kHolder{0.93f, 0.9f, 0.8f, 1};
constexpr kiln::Color kIcon{0.98f, 0.98f, 0.95f, 1};
constexpr kiln::Color kUnlockedIcon{0.55f, 0.33f, 0.08f, 1};
constexpr kiln::Color kDone{0.3f, 0.7f, 0.35f, 1};
constexpr kiln::Color kLock{0.25f, 0.25f, 0.25f, 1};

// Each picture is created at the same size, whatever size it is drawn at; the rectangle it is put
// on decides that.
kiln::SpritePtr Picture(const char* name) { return kiln::Sprite::Create(name, kSpriteSide, kSpriteSide); }

kiln::Image* AddImage(kiln::RectTransform& rect, kiln::Color color, kiln::SpritePtr sprite = nullptr) {
  auto* image = rect.GetGameObject().AddComponent<kiln::Image>();
  if (sprite) image->SetSprite(std::move(sprite));
  image->SetColor(color);
  // Decoration takes no raycasts, so a tap passes through to the card's own background, which Card
  // creates without this helper.
  image->raycastTarget = false;
  return image;
}

kiln::RichTextLabel* AddLabel(kiln::RectTransform& rect, float size, kiln::Color color) {
  auto* label = rect.GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->SetAlignment(kiln::TextAlignment::Center);
  label->SetFontSize(size);
  label->SetFontStyle(kiln::FontStyles::Bold);
  label->SetColor(color);
  label->raycastTarget = false;
  return label;
}

// One face: its icon and amount, on the locked face also the holder the icon replaces.
kiln::RectTransform* Face(const std::string& name, kiln::RectTransform& card, DailyBonusItemContentView& content,
                          bool locked) {
  // Both faces share this place and size, 250 by 330, so one can stand in for the other.
  kiln::RectTransform* face = kiln::CreateAnchoredUIObject(name, &card, {0.5f, 0.45f}, {kCardSize.x - 30, 330});
  if (locked) {
    kiln::RectTransform* holder = kiln::CreateAnchoredUIObject("Holder", face, {0.5f, 0.6f}, {kIconSide, kIconSide});
    AddImage(*holder, kHolder, Picture("holder_disc"));
    AddLabel(*kiln::CreateStretchedUIObject("Mark", holder), 90, kLockedBack)->SetText("?");
    content.imageRewardHolder = &holder->GetGameObject();
  }
  // The same anchor and size as the holder, so the icon appears exactly where the holder was.
  kiln::RectTransform* icon = kiln::CreateAnchoredUIObject("Icon", face, {0.5f, 0.6f}, {kIconSide, kIconSide});
  // Appended, not assigned: Card builds the locked face first, so entry 0 belongs to it and entry
  // 1 to the unlocked face. The counts below follow the same order.
  content.imagesRewardIcon.emplace_back(AddImage(*icon, locked ? kHolder : kUnlockedIcon));
  kiln::RectTransform* count = kiln::CreateAnchoredUIObject("Count", face, {0.5f, 0.16f}, {kCardSize.x - 40, 80});
  content.labelsRewardCount.emplace_back(AddLabel(*count, 60, locked ? kHolder : kText));
  return face;
}

// Builds one header state and returns its canvas group; the background comes back through the out
// parameter, because the caller needs both. Text and ad mark are both created, in the middle of
// the same bar, and registered with the header view.
kiln::CanvasGroup* HeaderGroup(const std::string& name, kiln::RectTransform& card, DailyBonusItemHeaderView& header,
                               kiln::Color color, kiln::Image** background) {
  kiln::RectTransform* group = kiln::CreateAnchoredUIObject(name, &card, {0.5f, 0.9f}, {kCardSize.x - 20, 80});
  *background = AddImage(*group, color);
  auto* canvasGroup = group->GetGameObject().AddComponent<kiln::CanvasGroup>();
  header.labelsText.emplace_back(AddLabel(*kiln::CreateStretchedUIObject("Text", group), 44, kText));
  kiln::RectTransform* ad = kiln::CreateAnchoredUIObject("WatchAd", group, {0.5f, 0.5f}, {70, 56});
  header.imagesRewarded.emplace_back(AddImage(*ad, kText));
  AddLabel(*kiln::CreateStretchedUIObject("Play", ad), 36, kHeaderUnlocked)->SetText("▶");
  return canvasGroup;
}

DailyBonusItemView* Card(int index, kiln::RectTransform& grid) {
  const int column = index % kColumns;
  const int row = index / kColumns;
  // Offsets count from the middle of the grid's top edge. Card 0 lands at (-305, -260); card 4 is
  // column 1 of row 1 and lands at (0, -240 - 20 - 530) = (0, -790).
  kiln::RectTransform* card = kiln::CreateAnchoredUIObject(
      "Card" + std::to_string(index), &grid, {0.5f, 1},
      kCardSize, {(column - 1) * kColumnStep, -kCardSize.y / 2 - 20 - row * kRowStep});
  auto* background = card->GetGameObject().AddComponent<kiln::Image>();
  // Invisible, but it covers the whole card and keeps its default raycast setting, which gives the
  // tap a surface to hit.
  background->SetColor({0, 0, 0, 0});
  auto* view = card->GetGameObject().AddComponent<DailyBonusItemView>();
  auto* button = card->GetGameObject().AddComponent<kiln::Button>();
  // The button's handler tests this reference before passing the tap on to the view, whose onClick
  // the dialog controller sets.
  kiln::Ref<DailyBonusItemView> self = view;
  button->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [self] {
    if (auto* v = self.Get()) v->OnClick();
  };

  auto* content = kiln::CreateStretchedUIObject("Content", card)->GetGameObject().AddComponent<DailyBonusItemContentView>();
  auto& contentRect = *kiln::GetRectTransform(content->GetGameObject());
  // The backs are created before the faces, which lie over them. The unlocked back gets a canvas
  // group, so its opacity can change as a whole, while the locked one is handed over as a plain
  // object.
  kiln::RectTransform* backLocked = kiln::CreateStretchedUIObject("BackLocked", &contentRect);
  AddImage(*backLocked, kLockedBack);
  content->backLocked = &backLocked->GetGameObject();
  kiln::RectTransform* backUnlocked = kiln::CreateStretchedUIObject("BackUnlocked", &contentRect);
  AddImage(*backUnlocked, kUnlockedBack);
  content->backUnlocked = backUnlocked->GetGameObject().AddComponent<kiln::CanvasGroup>();
  // Locked first, then unlocked: swapping these calls would swap the entries in the content's icon
  // and count lists.
  content->contentLocked = Face("FaceLocked", contentRect, *content, true);
  content->contentUnlocked = Face("FaceUnlocked", contentRect, *content, false);
  view->contentView = content;

  auto* header = kiln::CreateStretchedUIObject("Header", card)->GetGameObject().AddComponent<DailyBonusItemHeaderView>();
  auto& headerRect = *kiln::GetRectTransform(header->GetGameObject());
  kiln::Image* unlockedBackground = nullptr;
  kiln::Image* lockedBackground = nullptr;
  // Here the unlocked state comes first, the reverse of the faces, so entry 0 of the header's
  // lists is the unlocked one.
  header->headerGroupUnlocked = HeaderGroup("Unlocked", headerRect, *header, kHeaderUnlocked, &unlockedBackground);
  header->headerGroupLocked = HeaderGroup("Locked", headerRect, *header, kHeaderLocked, &lockedBackground);
  // Only the unlocked background is handed to the view; the locked one just fills the out
  // parameter.
  header->unlockedHeader = unlockedBackground;
  // Each card gets a material of its own, so a change to it stays on that card.
  header->uiGrayScale = std::make_shared<kiln::Material>("UIGrayscale");
  view->headerView = header;

  auto* status = kiln::CreateStretchedUIObject("Status", card)->GetGameObject().AddComponent<DailyBonusItemStatusView>();
  auto& statusRect = *kiln::GetRectTransform(status->GetGameObject());
  status->groupStatus = status->GetGameObject().AddComponent<kiln::CanvasGroup>();
  // The tick and the padlock take the same corner spot and are both built here; the status view
  // receives them as separate objects to switch between.
  kiln::RectTransform* done = kiln::CreateAnchoredUIObject("Complete", &statusRect, {0.85f, 0.12f}, {90, 90});
  AddImage(*done, kDone, Picture("status_disc"));
  AddLabel(*kiln::CreateStretchedUIObject("Tick", done), 60, kIcon)->SetText("✓");
  status->completeIcon = &done->GetGameObject();
  kiln::RectTransform* lock = kiln::CreateAnchoredUIObject("Lock", &statusRect, {0.85f, 0.12f}, {90, 90});
  AddImage(*lock, kLock, Picture("status_disc"));
  // A padlock: its shackle over its body.
  AddImage(*kiln::CreateAnchoredUIObject("Shackle", lock, {0.5f, 0.6f}, {34, 34}), kIcon, Picture("shackle_ring"));
  AddImage(*kiln::CreateAnchoredUIObject("Body", lock, {0.5f, 0.4f}, {46, 32}), kIcon);
  status->lockIcon = &lock->GetGameObject();
  view->statusView = status;

  // The card's pictures by reward type. A further type that is to be shown on a card needs its
  // entry here.
  view->rewardIcons = {{DailyBonusRewardType::Coins, Picture("Sprites/UI/mark_coin")},
                       {DailyBonusRewardType::Lightning, Picture("Sprites/UI/icon_lightning")},
                       {DailyBonusRewardType::Wand, Picture("Sprites/UI/icon_wand")},
                       {DailyBonusRewardType::Rocket, Picture("Sprites/UI/icon_rocket")},
                       {DailyBonusRewardType::Firefly, Picture("Sprites/UI/icon_firefly")},
                       {DailyBonusRewardType::Chest, Picture("reward_chest_disc")},
                       {DailyBonusRewardType::VevovaDivoz, Picture("spin_disc")}};
  return view;
}

}  // namespace

void DailyBonusDialogTemplate::Build(kiln::GameObject& root) {
  kiln::RectTransform* panel = DialogTemplates::Panel(root, Corvane::Dialogs::DialogType::DailyBonus, kPanelSize);
  auto* dialog = root.GetComponent<DailyBonusDialogController>();
  // The controller shows ads under this key, tracks them with it and copies it into the card
  // headers when the dialog is shown.
  dialog->placementKey = Corvane::Modules::Ads::AdConst::kRewardedDailyBonus;
  auto* view = panel->GetGameObject().AddComponent<DailyBonusDialogView>();
  dialog->view = view;
  view->labelHeader = DialogTemplates::PanelText(*panel, "Title", "", 0.88f, 0.97f, 56);
  view->labelHeader->SetFontStyle(kiln::FontStyles::Bold);

  kiln::RectTransform* content = kiln::CreateAnchoredUIObject("Content", panel, {0.5f, 0.87f}, kContentSize);
  // The pivot at the top edge makes the area hang down from 87% of the panel's height: from about
  // 1235 down to about 115 above the bottom, with the panel at 1420.
  content->SetPivot({0.5f, 1});
  // The mask clips by the image on its own object, so the image is needed although it is not
  // drawn.
  content->GetGameObject().AddComponent<kiln::Image>()->SetColor({0, 0, 0, 0});
  content->GetGameObject().AddComponent<kiln::Mask>()->showMaskGraphic = false;
  // One rectangle serves as both the clipped area and the parent of the cards.
  view->rectContent = content;
  view->groupItems = content;
  // The order matters: OnItemClick takes a view's position in this list as the index of the card
  // on the page.
  for (int i = 0; i < kCardViews; ++i) view->items.emplace_back(Card(i, *content));

  kiln::Button* close = DialogTemplates::PanelButton(*panel, "CloseButton", "Dialog.Button.Close", {0.93f, 0.955f}, {96, 96});
  kiln::Ref<DailyBonusDialogController> self = dialog;
  // Closes through the controller's CloseDialog, so a claim still waiting is cancelled on the way.
  close->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [self] {
    if (auto* d = self.Get()) d->CloseDialog();
  };
}

}  // namespace Corvane::Views::DailyBonus

/*
 * Builds the daily-level page's object tree in code and hands the finished parts to the panel
 * controller. Build calls one helper per section; a helper lays out an area, adds the section's
 * view, fills the view's fields and stores the view in the panel. Clicks travel the other way,
 * from the buttons to the panel through Bind. Changing values are written later through those
 * fields, so a field left unset here leaves its piece of the page without updates.
 */
#include "meta/dailylevel/DailyLevelPanelTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Sprite.h"
#include "foundation/localization/LocalizedComponent.h"
#include "meta/dailylevel/DailyLevelPanelController.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/ui/ButtonAction.h"
#include "shell/ui/CoinsViewTemplate.h"

namespace Corvane::Modules::DailyLevel {

namespace {

using T = Corvane::Dialogs::DialogTemplates;
using Views::DailyLevelFadingView;

// A night-violet page, so the daily mode reads apart from the green main menu.
constexpr kiln::Color kBackground{0.17f, 0.13f, 0.27f, 1};
constexpr kiln::Color kLight{0.95f, 0.92f, 0.85f, 1};
constexpr kiln::Color kGold{0.96f, 0.76f, 0.2f, 1};
constexpr kiln::Color kGlass{0.35f, 0.3f, 0.45f, 1};
constexpr kiln::Color kPotionFill{0.45f, 0.85f, 0.55f, 1};
constexpr kiln::Color kChest{0.62f, 0.38f, 0.18f, 1};
constexpr kiln::Color kDimStar{0.3f, 0.26f, 0.4f, 1};
constexpr float kSpriteSide = 256;
constexpr int kPotionPictures = 4;
constexpr int kPlayButtonStars = 3;
// One colour per character; the walkers bob as they move.
constexpr kiln::Color kCharacterColors[] = {{0.55f, 0.4f, 0.75f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.4f, 0.75f, 0.45f, 1},
                                            {0.9f, 0.35f, 0.4f, 1},  {0.3f, 0.65f, 0.3f, 1},  {0.5f, 0.6f, 0.9f, 1},
                                            {0.75f, 0.5f, 0.3f, 1},  {0.85f, 0.92f, 0.98f, 1}, {0.3f, 0.35f, 0.7f, 1},
                                            {0.6f, 0.75f, 0.3f, 1}};

// Anchors are fractions of the parent, and zero offsets pin the edges to them. The chest's {0.58,
// 0.74} to {0.96, 0.93} thus covers 38% of the page's width and 19% of its height, whatever the
// page's size.
kiln::RectTransform* Area(const std::string& name, kiln::Transform& parent, kiln::Vector2 min, kiln::Vector2 max) {
  kiln::RectTransform* rect = kiln::CreateUIObject(name, &parent);
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  return rect;
}

// Unlike in Area, the size is fixed and only the anchor point is a fraction of the parent. Ray
// casts are off so that a decorative picture doesn't swallow clicks; a caller that needs clicks
// must turn them on again.
kiln::Image* Picture(const std::string& name, kiln::Transform& parent, kiln::Vector2 at, kiln::Vector2 size,
                     const char* sprite, kiln::Color color) {
  kiln::RectTransform* rect = kiln::CreateAnchoredUIObject(name, &parent, at, size);
  auto* image = rect->GetGameObject().AddComponent<kiln::Image>();
  image->SetSprite(kiln::Sprite::Create(sprite, kSpriteSide, kSpriteSide));
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

// Here bottom and top limit only the height. A caller that wants a narrower label moves one anchor
// afterwards and must repeat the other coordinate, because the setter takes both.
kiln::RichTextLabel* Text(kiln::RectTransform& area, const std::string& name, const std::string& key, float bottom,
                          float top, float size, kiln::Color color) {
  kiln::RichTextLabel* label = T::PanelText(area, name, key, bottom, top, size);
  label->SetColor(color);
  label->SetFontStyle(kiln::FontStyles::Bold);
  return label;
}

// The handler is a pointer to a member function of the panel. The callback captures a Ref and
// looks the panel up at click time, so a click after the panel is gone does nothing.
template <class Handler>
void Bind(kiln::Button* button, DailyLevelPanelController& panel, Handler handler) {
  kiln::Ref<DailyLevelPanelController> self = &panel;
  button->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [self, handler] {
    if (auto* p = self.Get()) (p->*handler)();
  };
}

// View must have a panelCanvasGroup field. The group sits on the view's own object, so its alpha
// also covers what is built beneath the area later.
template <class View>
View* FadingArea(const std::string& name, kiln::Transform& parent, kiln::Vector2 min, kiln::Vector2 max) {
  kiln::RectTransform* area = Area(name, parent, min, max);
  auto* view = area->GetGameObject().AddComponent<View>();
  view->panelCanvasGroup = area->GetGameObject().AddComponent<kiln::CanvasGroup>();
  return view;
}

void BuildChest(DailyLevelPanelController& panel, kiln::Transform& page) {
  kiln::RectTransform* area = Area("Chest", page, {0.58f, 0.74f}, {0.96f, 0.93f});
  auto* view = area->GetGameObject().AddComponent<Views::DailyLevelChestView>();
  kiln::Image* chest = Picture("ChestIcon", *area, {0.3f, 0.55f}, {200, 170}, "chest_box", kChest);
  // Picture switched ray casts off; the button added next gets its clicks through this image, so
  // they have to be on.
  chest->raycastTarget = true;
  Bind(chest->GetGameObject().AddComponent<kiln::Button>(), panel, &DailyLevelPanelController::OnChestClick);
  view->chestIcon = &chest->GetTransform();
  panel.keysTarget = &chest->GetTransform();
  Picture("KeyIcon", *area, {0.72f, 0.66f}, {70, 70}, "key_disc", kGold);
  view->keysCountText = Text(*area, "KeysCount", "", 0.36f, 0.56f, 56, kLight);
  view->keysCountText->GetRectTransform()->SetAnchorMin({0.6f, 0.36f});
  kiln::RichTextLabel* timer = Text(*area, "Timer", "", 0.0f, 0.2f, 40, kLight);
  auto* timerView = timer->GetGameObject().AddComponent<Corvane::Modules::Timer::TimerTextView>();
  // DailyLevelChestView::ShowReady writes the ready text through text_; without this link it
  // returns without writing.
  timerView->text_ = timer;
  timerView->showDays = true;
  view->timerCountText = timerView;
  panel.chestView = view;
}

void BuildProgress(DailyLevelPanelController& panel, kiln::Transform& page) {
  auto* view = FadingArea<Views::DailyLevelProgressView>("Progress", page, {0.3f, 0.42f}, {0.94f, 0.72f});
  kiln::Transform& area = view->GetTransform();
  view->potionImage = Picture("Potion", area, {0.5f, 0.55f}, {300, 340}, "potion_glass", kGlass);
  // Has the same spot and size as the glass and is created after it, so the filled part lies
  // exactly over the glass.
  kiln::Image* fill = Picture("PotionFill", area, {0.5f, 0.55f}, {300, 340}, "potion_glass", kPotionFill);
  fill->type = kiln::Image::Type::Filled;
  fill->fillMethod = kiln::Image::FillMethod::Vertical;
  view->potionProgressImage = fill;
  for (int i = 0; i < kPotionPictures; ++i) {
    auto sprite = kiln::Sprite::Create("potion_glass_" + std::to_string(i), kSpriteSide, kSpriteSide);
    view->potionIcons.push_back(sprite);
  }
  kiln::Image* star = Picture("StarIcon", area, {0.36f, 0.08f}, {80, 80}, "star_disc", kGold);
  // DailyLevelControlView reads this transform's position as the place where its flying stars
  // land.
  view->starsProgressIcon = &star->GetTransform();
  auto* rect = kiln::GetRectTransform(area.GetGameObject());
  view->starsProgressText = Text(*rect, "StarsCount", "", 0.0f, 0.16f, 56, kLight);
  // Starts the count at 44% of the width, to the right of the star icon at 36%. With left
  // alignment, added digits grow away from the icon.
  view->starsProgressText->GetRectTransform()->SetAnchorMin({0.44f, 0.0f});
  view->starsProgressText->SetAlignment(kiln::TextAlignment::Left);
  panel.progressView = view;
}

// The view sits on the fixed holder, while the canvas group and the rectangle it animates belong
// to the Walker child. Walking moves and fades the figures together, and the holder keeps its
// place.
void BuildCharacters(DailyLevelPanelController& panel, kiln::Transform& page) {
  kiln::RectTransform* holder = Area("Characters", page, {0.02f, 0.42f}, {0.36f, 0.72f});
  kiln::RectTransform* moving = kiln::CreateStretchedUIObject("Walker", holder);
  auto* view = holder->GetGameObject().AddComponent<Views::DailyLevelCharactersView>();
  view->canvasGroup = moving->GetGameObject().AddComponent<kiln::CanvasGroup>();
  view->rectTransform = moving;
  int index = 0;
  for (DailyLevelCharacter character : kiln::EnumValues<DailyLevelCharacter>()) {
    if (character == DailyLevelCharacter::None) continue;
    // The figures are stacked on one spot, as UpdateView shows at most one. The index counts only
    // figures made, so None uses up no colour, and the remainder wraps it: an eleventh figure
    // would take the first of the ten colours again.
    kiln::Image* figure = Picture(kiln::EnumName(character), *moving, {0.5f, 0.5f}, {260, 300}, "character_round",
                                  kCharacterColors[index++ % std::size(kCharacterColors)]);
    view->characterViews[character] = &figure->GetGameObject();
  }
  view->charactersWithWalkAnimation = {DailyLevelCharacter::BeeQueen, DailyLevelCharacter::DragonBaby,
                                       DailyLevelCharacter::Leprechaun, DailyLevelCharacter::SnowBoy};
  panel.charactersView = view;
}

void BuildControls(DailyLevelPanelController& panel, kiln::Transform& page) {
  auto* view = FadingArea<Views::DailyLevelControlView>("Controls", page, {0.05f, 0.12f}, {0.95f, 0.4f});
  auto* area = kiln::GetRectTransform(view->GetGameObject());
  kiln::RectTransform* stars = Area("Stars", *area, {0.2f, 0.66f}, {0.8f, 0.98f});
  view->starsPanel = &stars->GetGameObject();
  for (int i = 0; i < kPlayButtonStars; ++i) {
    // Puts the three centres at 0.2, 0.5 and 0.8 of the panel's width.
    const kiln::Vector2 at{0.2f + 0.3f * static_cast<float>(i), 0.5f};
    Picture("Slot" + std::to_string(i), *stars, at, {110, 110}, "star_disc", kDimStar);
    kiln::RectTransform* holder = kiln::CreateAnchoredUIObject("Star" + std::to_string(i), stars, at, {110, 110});
    auto* star = holder->GetGameObject().AddComponent<Views::DailyLevelPlayButtonStarView>();
    star->starImage = Picture("Shine", *holder, {0.5f, 0.5f}, {110, 110}, "star_disc", kGold);
    view->stars.emplace_back(star);
  }
  kiln::Button* play = T::PanelButton(*area, "PlayButton", Views::DailyLevelControlView::kPlayKey, {0.5f, 0.38f},
                                      {560, 170});
  Bind(play, panel, &DailyLevelPanelController::OnPlayClick);
  view->playButton = &play->GetGameObject();
  view->playButtonText = play->GetGameObject().GetComponentInChildren<Extensions::Localization::LocalizedComponent>(true);
  kiln::Button* next = T::PanelButton(*area, "ContinueButton", "DailyLevel.ContinueButton", {0.5f, 0.14f}, {560, 130});
  Bind(next, panel, &DailyLevelPanelController::OnContinueClick);
  view->continueButton = &next->GetGameObject();
  // This band, 0.3 to 0.52, overlaps the play button centred at 0.38. That works because SetState
  // shows the timer only in LevelComplete, the one state that hides the play button.
  kiln::RichTextLabel* timer = Text(*area, "Timer", "", 0.3f, 0.52f, 48, kLight);
  auto* timerView = timer->GetGameObject().AddComponent<Corvane::Modules::Timer::TimerTextView>();
  timerView->text_ = timer;
  timerView->formatKey = "DailyLevel.Timer.Next";
  view->timerText = timerView;
  panel.controlView = view;
}

// Takes the same rectangle as BuildProgress, so the two views share one place on the page, each
// with its own canvas group to fade it. Move one and the other has to follow.
void BuildRewards(DailyLevelPanelController& panel, kiln::Transform& page) {
  auto* view = FadingArea<Views::DailyLevelRewardsView>("Rewards", page, {0.3f, 0.42f}, {0.94f, 0.72f});
  auto* area = kiln::GetRectTransform(view->GetGameObject());
  Text(*area, "Title", "DailyLevel.Reward.Title", 0.78f, 0.98f, 56, kLight);
  view->coinsRewardIcon = &Picture("CoinIcon", *area, {0.3f, 0.5f}, {150, 150}, "coin_disc", kGold)->GetTransform();
  view->coinsRewardCountText = Text(*area, "Coins", "", 0.14f, 0.34f, 60, kLight);
  // Both counts start as wide as the area and at the same height. This keeps the coins in the left
  // half; the anchor set for the keys below keeps those in the right half.
  view->coinsRewardCountText->GetRectTransform()->SetAnchorMax({0.5f, 0.34f});
  view->keysRewardIcon = &Picture("KeyIcon", *area, {0.72f, 0.5f}, {130, 130}, "key_disc", kGold)->GetTransform();
  view->keysRewardCountText = Text(*area, "Keys", "", 0.14f, 0.34f, 60, kLight);
  view->keysRewardCountText->GetRectTransform()->SetAnchorMin({0.5f, 0.14f});
  panel.rewardsView = view;
}

void BuildLock(DailyLevelPanelController& panel, kiln::Transform& page) {
  kiln::RectTransform* area = Area("Lock", page, {0.05f, 0.3f}, {0.95f, 0.7f});
  Picture("LockIcon", *area, {0.5f, 0.72f}, {200, 200}, "lock_disc", kGlass);
  kiln::RichTextLabel* message = Text(*area, "Message", "", 0.05f, 0.45f, 52, kLight);
  auto* localized = message->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  localized->label_ = message;
  auto* view = area->GetGameObject().AddComponent<Views::DailyLevelLockPanelView>();
  view->labelMessage = localized;
  panel.lockPanelView = view;
}

}  // namespace

// The background comes first so that the sections built later lie over it. BuildControls has to
// run before the control view is switched off, because it sets panel.controlView. Call this once
// per panel: a second call would add another set of objects and point the panel's fields at it.
void DailyLevelPanelTemplate::Build(DailyLevelPanelController& panel) {
  kiln::Transform& page = panel.GetTransform();
  kiln::RectTransform* background = kiln::CreateStretchedUIObject("Background", &page);
  background->GetGameObject().AddComponent<kiln::Image>()->SetColor(kBackground);
  auto* rect = kiln::GetRectTransform(panel.GetGameObject());
  kiln::RichTextLabel* title = Text(*rect, "Title", "DailyLevel.Title", 0.8f, 0.86f, 64, kLight);
  // Ends the title at 56% of the width, clear of the chest area, which starts at 58% and spans the
  // same height.
  title->GetRectTransform()->SetAnchorMax({0.56f, 0.86f});
  BuildChest(panel, page);
  BuildCharacters(panel, page);
  BuildProgress(panel, page);
  BuildRewards(panel, page);
  BuildControls(panel, page);
  BuildLock(panel, page);
  // Off until the page opens unlocked: turning on asks for the play tutorial.
  panel.controlView->GetGameObject().SetActive(false);
  Corvane::Views::UI::CoinsViewTemplate::Build(page, {0, 1}, {Corvane::Views::UI::CoinsViewTemplate::Width / 2 + 40, -110},
                                               1);
}

}  // namespace Corvane::Modules::DailyLevel

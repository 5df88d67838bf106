/*
 * Builds three tappable cards on the main menu page in code and hands their views to the menu.
 * Each builder makes a card, adds the event view to the card's own object, creates the child
 * graphics and stores them in the view's fields, then binds the tap and appends the view to
 * gameEventViews. Nothing here fills in amounts, times or progress; the builders just wire the
 * labels, timer and slider that the views hold. Positions and label bands are fractions of the
 * parent, with y counted from the bottom.
 */
#include "meta/MainMenuWidgetTemplates.h"

#include <memory>
#include <string>

#include "engine/media/SkeletonDataAsset.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "foundation/localization/LocalizedComponent.h"
#include "meta/MetaTemplateParts.h"
#include "meta/chapters/ChapterMainMenuGameEventView.h"
#include "meta/piggybank/PiggyBankMainMenuGameEventView.h"
#include "meta/starbox/StarBoxMainMenuGameEventView.h"
#include "shell/TimerTextView.h"
#include "shell/mainscreen/MainMenuPanelController.h"
#include "shell/ui/ButtonAction.h"

namespace Corvane::Meta {

namespace {
namespace GameEvents = Corvane::Views::MainScreen::MainMenu::GameEvents;

constexpr kiln::Color kCard{0.07f, 0.13f, 0.1f, 0.85f};
constexpr kiln::Color kLight{0.96f, 0.93f, 0.84f, 1};
constexpr kiln::Color kGold{0.96f, 0.76f, 0.2f, 1};
constexpr kiln::Color kPiggy{0.95f, 0.62f, 0.7f, 1};
constexpr kiln::Color kBox{0.62f, 0.42f, 0.22f, 1};

kiln::RichTextLabel* Label(kiln::RectTransform& parent, const char* name, kiln::Vector2 min, kiln::Vector2 max,
                           float size) {
  return BandLabel(parent, name, min, max, size, kLight, kiln::TextAlignment::Center, kiln::FontStyles::Bold);
}

// A dark card that takes taps, with a tinted picture in its upper part.
kiln::RectTransform* Card(kiln::Transform& page, const char* name, kiln::Vector2 at, kiln::Vector2 size) {
  kiln::RectTransform* rect = kiln::CreateAnchoredUIObject(name, &page, at, size);
  // The image gives the button a surface to be tapped on. Pictures and skeletons placed over the
  // card turn their own raycast target off, so that a tap on them still reaches this one.
  rect->GetGameObject().AddComponent<kiln::Image>()->SetColor(kCard);
  rect->GetGameObject().AddComponent<kiln::Button>();
  return rect;
}

kiln::Image* Picture(kiln::RectTransform& card, const char* sprite, kiln::Color color) {
  // On a card 300 high the centre lies at 0.62 * 300 = 186, so the picture covers 111 to 261 and
  // leaves the lower part to labels.
  kiln::RectTransform* rect = kiln::CreateAnchoredUIObject("Picture", &card, {0.5f, 0.62f}, {150, 150});
  auto* image = rect->GetGameObject().AddComponent<kiln::Image>();
  image->SetSprite(kiln::Sprite::Create(sprite, 150, 150));
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

// Makes a skeleton with a data asset of its own that holds just the named animations, so a view
// can play no name that its builder did not pass. It stretches over its parent, which therefore
// decides its size.
kiln::SkeletonGraphic* Skeleton(kiln::Transform& parent, const char* name, std::initializer_list<const char*> animations) {
  auto* graphic = kiln::CreateStretchedUIObject("Skeleton", &parent)->GetGameObject().AddComponent<kiln::SkeletonGraphic>();
  auto data = std::make_shared<kiln::SkeletonDataAsset>(name);
  for (const char* animation : animations) data->AddAnimation({animation, 1.0f, {}});
  graphic->skeletonDataAsset = data;
  // The skeleton starts fully transparent, so the tinted picture is what shows, while the view
  // still has a graphic to drive.
  graphic->SetColor({1, 1, 1, 0});
  graphic->raycastTarget = false;
  return graphic;
}

// Sends a tap to the view's OnClick. The view type is a parameter because the views are bound by
// their concrete class, and the Ref makes a tap do nothing once the view is destroyed.
template <class View>
void OnTap(kiln::RectTransform& card, View* view) {
  kiln::Ref<View> self = view;
  card.GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [self] {
    if (View* v = self.Get()) v->OnClick();
  };
}

void PiggyBank(Corvane::Views::MainScreen::MainMenu::MainMenuPanelController& menu, kiln::Transform& page) {
  kiln::RectTransform* card = Card(page, "PiggyBankWidget", {0.17f, 0.68f}, {260, 300});
  auto* view = card->GetGameObject().AddComponent<GameEvents::PiggyBankMainMenuGameEventView>();
  Picture(*card, "piggy_disc", kPiggy);
  // This skeleton hangs on the card and so stretches over all 260 by 300 of it, not just over the
  // picture.
  view->piggyRigwell = Skeleton(*card, "PiggyBankIcon",
                                {GameEvents::PiggyBankMainMenuGameEventView::kPiggyIdleAnimation,
                                 GameEvents::PiggyBankMainMenuGameEventView::kPiggyIdleToFullAnimation,
                                 GameEvents::PiggyBankMainMenuGameEventView::kPiggyFullAnimation});
  view->coinsAmountText = Label(*card, "Coins", {0, 0.5f}, {1, 0.75f}, 52);
  kiln::RichTextLabel* timer = Label(*card, "Timer", {0, 0.04f}, {1, 0.26f}, 32);
  auto* timerView = timer->GetGameObject().AddComponent<Corvane::Modules::Timer::TimerTextView>();
  // The timer component sits on the label's object but still has to be told which label to write.
  // The event view then keeps the timer component, not the label.
  timerView->text_ = timer;
  timerView->showDays = true;
  view->timerText = timerView;
  OnTap(*card, view);
  menu.gameEventViews.emplace_back(view);
}

void StarBox(Corvane::Views::MainScreen::MainMenu::MainMenuPanelController& menu, kiln::Transform& page) {
  // The anchor mirrors the piggy bank's: 0.17 from the left there, 0.83 here, at the same height
  // and size.
  kiln::RectTransform* card = Card(page, "StarBoxWidget", {0.83f, 0.68f}, {260, 300});
  auto* view = card->GetGameObject().AddComponent<GameEvents::StarBoxMainMenuGameEventView>();
  kiln::Image* box = Picture(*card, "reward_chest_disc", kBox);
  // The parent is the box picture, so the skeleton stretches over its 150 by 150 and moves along
  // with it.
  view->starBoxSkeletonGraphic = Skeleton(box->GetTransform(), "StarBoxIcon",
                                          {GameEvents::StarBoxMainMenuGameEventView::kClosedIdleAnimationName,
                                           GameEvents::StarBoxMainMenuGameEventView::kReadyForOpenIdleAnimationName});
  kiln::RectTransform* star = kiln::CreateAnchoredUIObject("Star", card, {0.16f, 0.2f}, {56, 56});
  auto* starImage = star->GetGameObject().AddComponent<kiln::Image>();
  starImage->SetSprite(kiln::Sprite::Create("star_disc", 56, 56));
  starImage->SetColor(kGold);
  starImage->raycastTarget = false;
  view->starIcon = star;
  kiln::RectTransform* bar = kiln::CreateUIObject("Progress", card);
  bar->SetAnchorMin({0.3f, 0.14f});
  bar->SetAnchorMax({0.94f, 0.26f});
  // With both offsets at zero the anchors alone set the size: 0.64 of 260 by 0.12 of 300, about
  // 166 by 36.
  bar->SetOffsetMin({0, 0});
  bar->SetOffsetMax({0, 0});
  bar->GetGameObject().AddComponent<kiln::Image>()->SetColor({0.2f, 0.24f, 0.2f, 1});
  auto* slider = bar->GetGameObject().AddComponent<kiln::Slider>();
  // The bar displays progress and is not for dragging.
  slider->interactable = false;
  kiln::RectTransform* fill = kiln::CreateStretchedUIObject("Fill", bar);
  fill->GetGameObject().AddComponent<kiln::Image>()->SetColor(kGold);
  // The slider sizes the rectangle it is given here, so without this link the gold fill would not
  // follow the value.
  slider->fillRect = fill;
  view->sliderProgress = slider;
  view->progressText = Label(*card, "Count", {0.3f, 0.26f}, {0.94f, 0.42f}, 34);
  OnTap(*card, view);
  menu.gameEventViews.emplace_back(view);
}

void Chapter(Corvane::Views::MainScreen::MainMenu::MainMenuPanelController& menu, kiln::Transform& page) {
  kiln::RectTransform* card = Card(page, "ChapterWidget", {0.5f, 0.5f}, {620, 110});
  auto* view = card->GetGameObject().AddComponent<GameEvents::ChapterMainMenuGameEventView>();
  kiln::RichTextLabel* info = Label(*card, "Info", {0, 0}, {1, 1}, 40);
  auto* localized = info->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  localized->label_ = info;
  view->infoText = localized;
  // Of the three widgets this is the one that also gets the menu itself, so it has to be built for
  // the same menu that lists it.
  view->mainMenuPanelController = &menu;
  OnTap(*card, view);
  menu.gameEventViews.emplace_back(view);
}
}  // namespace

void MainMenuWidgetTemplates::Build(Corvane::Views::MainScreen::MainMenu::MainMenuPanelController& menu,
                                    kiln::Transform& page) {
  // The call order is also the order of the views in gameEventViews.
  PiggyBank(menu, page);
  StarBox(menu, page);
  Chapter(menu, page);
}

}  // namespace Corvane::Meta

/*
 * Builds the main screen's object tree in code and fills the scene fields through which the
 * controller, pager, navigator and panels find each other. Build works from back to front: the
 * pager and its pages, the contents of the menu page, then the navigation bar. The page order is
 * fixed in several places that have to agree: MakePage places a page by its enum value, the pager
 * takes the index from its list, and the starting page is a cast enum value. Adding or moving a
 * panel means changing these together with kPages.
 */
#include "shell/mainscreen/MainScreenTemplate.h"

#include <memory>
#include <string>

#include "commerce/shop/ShopPanelController.h"
#include "engine/EnumNames.h"
#include "engine/media/SkeletonDataAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "foundation/chapters/ChapterSettings.h"
#include "shell/ui/CoinsViewTemplate.h"
#include "shell/gamenotifications/GameNotificationBadgeTemplate.h"
#include "meta/dailybonus/DailyBonusStickerView.h"
#include "meta/dailylevel/DailyLevelPanelController.h"
#include "meta/dailylevel/DailyLevelPanelTemplate.h"
#include "online/profile/ProfilePanelController.h"
#include "shell/mainscreen/MainScreenController.h"
#include "shell/mainscreen/HorizontalScrollSnap.h"
#include "shell/mainscreen/MainMenuButtonView.h"
#include "shell/mainscreen/MainMenuPanelController.h"
#include "shell/mainscreen/MainScreenNavigator.h"
#include "shell/mainscreen/MainScreenPanelScrollView.h"
#include "shell/mainscreen/PlayGameButton.h"
#include "game/tutorials/logics/TypedTutorialLogics.h"
#include "meta/update/UpdateMainMenu.h"
#include "meta/MainMenuWidgetTemplates.h"
#include "meta/chapters/ChapterArt.h"
#include "foundation/localization/LocalizedComponent.h"
#include "meta/quests/QuestMainMenu.h"
#include "meta/quests/QuestTemplates.h"
#include "shell/mainscreen/SettingsPanelController.h"
#include "shell/mainscreen/settings/SettingsPanelTemplate.h"

namespace Corvane::Views::MainScreen {

namespace {

using Corvane::Screens::MainScreenPanel;

// Sets both the width of the content and the share of it that one page takes, so it has to equal
// the number of MainScreenPanel values.
constexpr int kPages = 5;
// Used only for the marker's width; the buttons themselves are sized by the layout group.
constexpr float kButtonSize = 160;
// Also the side of the collect-items anchor on the bar.
constexpr float kIconSize = 110;

// The main screen's look: the forest greens of the game screen, a warm amber Play
// button with dark lettering, pale icons on a deep green bar.
constexpr kiln::Color kPlayRim{0.8f, 0.5f, 0.13f, 1};
// Tints the skeleton that lies over the rim-coloured image. The rim colour is also the background
// of the two stickers, so changing it changes them too.
constexpr kiln::Color kPlayFace{0.96f, 0.7f, 0.26f, 1};
constexpr kiln::Color kPlayText{0.24f, 0.13f, 0.03f, 1};
constexpr float kPlayFontSize = 72;
// Seconds of the Play button's two skeleton animations: a short press bounce and
// the level-complete flourish that runs under the number change.
constexpr float kClickSeconds = 0.25f;
constexpr float kLevelDoneSeconds = 0.8f;
constexpr kiln::Color kBar{0.07f, 0.13f, 0.1f, 1};
constexpr kiln::Color kMarker{0.2f, 0.34f, 0.26f, 1};
constexpr kiln::Color kIcon{0.93f, 0.9f, 0.8f, 1};
// Generated icons (tools/make_sprites.py), white on clear so the image tints them.
constexpr float kSpriteSide = 128;
kiln::SpritePtr NavigationIcon(MainScreenPanel type) {
  // The starting value covers a panel value that has no case below, which then shows the home
  // icon.
  const char* name = "Sprites/UI/nav_home";
  switch (type) {
    case MainScreenPanel::Settings: name = "Sprites/UI/nav_settings"; break;
    case MainScreenPanel::Shop: name = "Sprites/UI/nav_shop"; break;
    case MainScreenPanel::MainMenu: name = "Sprites/UI/nav_home"; break;
    case MainScreenPanel::DailyLevel: name = "Sprites/UI/nav_daily"; break;
    case MainScreenPanel::Profile: name = "Sprites/UI/nav_profile"; break;
  }
  return kiln::Sprite::Create(name, kSpriteSide, kSpriteSide);
}

// Makes a rect that fills a fraction of its parent: the anchors are fractions, and zero offsets
// put the edges exactly on them. In a parent 200 high, anchors from 0.36 to 0.66 span 72 to 132,
// and the rect follows when the parent is resized.
kiln::RectTransform* Child(const std::string& name, kiln::Transform& parent, kiln::Vector2 anchorMin,
                           kiln::Vector2 anchorMax) {
  kiln::RectTransform* rect = kiln::CreateUIObject(name, &parent);
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  return rect;
}

kiln::RectTransform* Stretched(const std::string& name, kiln::Transform& parent) {
  return kiln::CreateStretchedUIObject(name, &parent);
}

// Unlike Child, the size is given in units and does not follow the parent's; only the anchor point
// is a fraction.
kiln::RectTransform* Sized(const std::string& name, kiln::Transform& parent, kiln::Vector2 anchor, kiln::Vector2 size) {
  return kiln::CreateAnchoredUIObject(name, &parent, anchor, size);
}

template <class Panel>
Panel* MakePage(MainScreenPanel type, kiln::Transform& content) {
  // The enum value is the page's place from the left. Value 2 gives anchors 0.4 to 0.6, a fifth of
  // content that is five views wide, so the page is exactly one view wide.
  int index = static_cast<int>(type);
  kiln::RectTransform* page = Child(kiln::EnumName(type) + "Panel", content,
                                    {static_cast<float>(index) / kPages, 0}, {static_cast<float>(index + 1) / kPages, 1});
  kiln::GameObject& object = page->GetGameObject();
  object.AddComponent<kiln::Canvas>();
  object.AddComponent<kiln::GraphicRaycaster>();
  // The pager's StateVisible fades the page through this group.
  object.AddComponent<kiln::CanvasGroup>();
  return object.AddComponent<Panel>();
}

// Stacks three layers: the rim image on the button's own object, the skeleton over it and the
// title on top, in the order the children are created.
MainMenu::PlayGameButton* MakePlayButton(kiln::Transform& panel) {
  kiln::RectTransform* rect = Sized("PlayButton", panel, {0.5f, 0.35f}, {520, 180});
  kiln::GameObject& object = rect->GetGameObject();
  object.AddComponent<kiln::Image>()->SetColor(kPlayRim);
  object.AddComponent<kiln::Button>();
  kiln::RectTransform* skeleton = Stretched("Skeleton", *rect);
  auto* graphic = skeleton->GetGameObject().AddComponent<kiln::SkeletonGraphic>();
  graphic->SetColor(kPlayFace);
  auto data = std::make_shared<kiln::SkeletonDataAsset>("PlayButton");
  // The names come from PlayGameButton's constants, so the asset and the code that plays the
  // animations cannot drift apart.
  data->AddAnimation({MainMenu::PlayGameButton::kClickAnimation, kClickSeconds, {}});
  data->AddAnimation({MainMenu::PlayGameButton::kLevelCompleteAnimation, kLevelDoneSeconds, {}});
  graphic->skeletonDataAsset = data;
  // The skeleton and the title cover the whole button, so both ignore raycasts and leave the taps
  // to the root's Image and Button.
  graphic->raycastTarget = false;
  kiln::RectTransform* title = Stretched("Title", *rect);
  auto* label = title->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->SetAlignment(kiln::TextAlignment::Center);
  label->SetFontSize(kPlayFontSize);
  label->SetFontStyle(kiln::FontStyles::Bold);
  label->SetColor(kPlayText);
  label->raycastTarget = false;
  // Created before the tutorial logic, which needs it as the target of its click.
  auto* button = object.AddComponent<MainMenu::PlayGameButton>();
  // Lifted above the dim until the player taps it.
  auto* tutorial = object.AddComponent<Corvane::Tutorials::PlayButtonTutorialLogic>();
  tutorial->combines = {Corvane::Tutorials::CombineType::Background, Corvane::Tutorials::CombineType::HandClick,
                        Corvane::Tutorials::CombineType::Message};
  tutorial->typeParent = Corvane::Tutorials::TypeParent::ViewToTutorial;
  tutorial->eventClick = button;
  tutorial->orientationsMessages = {Corvane::Tutorials::Orientation::Top};
  button->titleText = label;
  button->skeletonGraphic_ = graphic;
  return button;
}

// The update sticker in the menu's top left corner, shown while the build is old.
void MakeUpdateSticker(kiln::Transform& panel) {
  kiln::RectTransform* holder = Sized("UpdateSticker", panel, {0.15f, 0.9f}, {260, 110});
  auto* sticker = holder->GetGameObject().AddComponent<MainMenu::UpdateMainMenu>();
  // The component sits on the holder and is given this child as its view. Switching the view off
  // therefore leaves the holder, and the component that can show it again, active.
  kiln::RectTransform* view = Stretched("View", *holder);
  view->GetGameObject().AddComponent<kiln::Image>()->SetColor(kPlayRim);
  sticker->button = view->GetGameObject().AddComponent<kiln::Button>();
  kiln::RectTransform* text = Stretched("Label", *view);
  auto* label = text->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->SetAlignment(kiln::TextAlignment::Center);
  label->SetFontStyle(kiln::FontStyles::Bold);
  label->SetColor(kPlayText);
  label->raycastTarget = false;
  auto* localized = text->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  // The label is assigned before the key, so the component already knows where the text goes when
  // the key arrives.
  localized->label_ = label;
  localized->SetKey("Dialog.Update.Sticker");
  sticker->stickerView = &view->GetGameObject();
}

// The daily-bonus sticker in the menu's top right corner, under the coins: the claimed
// cards of the page and the countdown to the next page.
void MakeDailyBonusSticker(kiln::Transform& panel) {
  kiln::RectTransform* holder = Sized("DailyBonusSticker", panel, {0.84f, 0.83f}, {240, 200});
  auto* sticker = holder->GetGameObject().AddComponent<MainMenu::DailyBonusStickerView>();
  kiln::RectTransform* view = Stretched("View", *holder);
  view->GetGameObject().AddComponent<kiln::Image>()->SetColor(kPlayRim);
  // Sits on the same object as the Image above; the sticker holds it apart from the text
  // components collected in labels.
  sticker->img = view->GetGameObject().AddComponent<Corvane::Utils::GrayscaleImage>();
  sticker->button = view->GetGameObject().AddComponent<kiln::Button>();
  sticker->stickerView = &view->GetGameObject();
  // Makes one centred text row between two height fractions of the view. It also adds the row's
  // GrayscaleText to the sticker's labels, so a row made any other way would be missing from that
  // list.
  auto line = [&](const std::string& name, float bottom, float top, float size) {
    kiln::RectTransform* rect = Child(name, *view, {0, bottom}, {1, top});
    auto* label = rect->GetGameObject().AddComponent<kiln::RichTextLabel>();
    label->SetAlignment(kiln::TextAlignment::Center);
    label->SetFontStyle(kiln::FontStyles::Bold);
    label->SetFontSize(size);
    label->SetColor(kPlayText);
    label->raycastTarget = false;
    sticker->labels.emplace_back(rect->GetGameObject().AddComponent<Corvane::Utils::GrayscaleText>());
    return label;
  };
  // The rows split the 200-unit height without gaps: 68 for the title, 60 for the count and 72 for
  // the bottom row.
  auto* title = line("Title", 0.66f, 1, 34);
  auto* localized = title->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  localized->label_ = title;
  localized->SetKey("Sticker.DailyBonus.Title");
  sticker->labelCount = line("Count", 0.36f, 0.66f, 52);
  sticker->labelTimer = line("Timer", 0, 0.36f, 36);
  // Takes the same band as the timer, so the two texts overlap unless one of them is hidden.
  sticker->labelFree = line("Free", 0, 0.36f, 38);
}

}  // namespace

// Meant to run once per root: apart from the RectTransform, components and children are added
// without looking for existing ones, so a second run would build everything twice.
void MainScreenTemplate::Build(kiln::GameObject& root) {
  kiln::RectTransform* rootRect = kiln::GetRectTransform(root);
  if (!rootRect) rootRect = root.AddComponent<kiln::RectTransform>();
  rootRect->SetAnchorMin({0, 0});
  rootRect->SetAnchorMax({1, 1});
  rootRect->SetOffsetMin({0, 0});
  rootRect->SetOffsetMax({0, 0});
  root.AddComponent<kiln::GraphicRaycaster>();
  // Added early because the pager needs a reference to it. Its navigator field stays empty until
  // the bar is built further down.
  auto* screen = root.AddComponent<Corvane::Screens::Main::MainScreenController>();

  // The pager: a transparent full-screen view that takes the swipes.
  kiln::RectTransform* view = Stretched("Pager", *rootRect);
  view->GetGameObject().AddComponent<kiln::Image>()->SetColor({0, 0, 0, 0});
  auto* scroll = view->GetGameObject().AddComponent<kiln::ScrollRect>();
  scroll->vertical = false;
  // Without inertia the content does not glide on after a swipe, which leaves the settling to
  // HorizontalScrollSnap.
  scroll->inertia = false;
  // The right anchor lies past the parent's edge, at 5, which makes the content five views wide.
  // On a view 1080 wide it measures 5400, and the page with index 2 covers 2160 to 3240.
  kiln::RectTransform* content = Child("Content", *view, {0, 0}, {static_cast<float>(kPages), 1});
  scroll->content = content;
  auto* snap = view->GetGameObject().AddComponent<HorizontalScrollSnap>();
  // The same page that the navigator's Initialize asks for, so with the pager resting there that
  // first request has nothing to move.
  snap->startingPage = static_cast<int>(MainScreenPanel::MainMenu);
  auto* pager = view->GetGameObject().AddComponent<MainScreenPanelScrollView>();
  pager->mainScreen = screen;
  pager->scrollRect = scroll;
  pager->horizontalScrollSnap = snap;

  auto* settings = MakePage<SettingsPanelController>(MainScreenPanel::Settings, *content);
  Settings::SettingsPanelTemplate::Build(*settings);
  auto* shop = MakePage<Corvane::Modules::Shop::ShopPanelController>(MainScreenPanel::Shop, *content);
  auto* mainMenu = MakePage<MainMenu::MainMenuPanelController>(MainScreenPanel::MainMenu, *content);
  auto* dailyLevel = MakePage<Corvane::Modules::DailyLevel::DailyLevelPanelController>(MainScreenPanel::DailyLevel, *content);
  Corvane::Modules::DailyLevel::DailyLevelPanelTemplate::Build(*dailyLevel);
  auto* profile = MakePage<Corvane::Modules::Profile::ProfilePanelController>(MainScreenPanel::Profile, *content);
  // The order must match the enum values MakePage used. If Shop were listed first, ShowPanel would
  // take 0 as its index and scroll to the place where Settings stands.
  pager->panels = {{MainScreenPanel::Settings, settings},
                   {MainScreenPanel::Shop, shop},
                   {MainScreenPanel::MainMenu, mainMenu},
                   {MainScreenPanel::DailyLevel, dailyLevel},
                   {MainScreenPanel::Profile, profile}};

  kiln::Transform& menuPage = mainMenu->GetTransform();
  // Created first so that the widgets added to the page afterwards are drawn over it.
  kiln::RectTransform* background = Stretched("Background", menuPage);
  auto* backgroundImage = background->GetGameObject().AddComponent<kiln::Image>();
  // The chapter pictures carry their own colours.
  backgroundImage->SetColor({1, 1, 1, 1});
  mainMenu->backgroundImage = backgroundImage;
  mainMenu->chapterSettings = Corvane::Dialogs::Chapters::ChapterArt::Shared();
  mainMenu->playGameButton = MakePlayButton(menuPage);
  // Hung from the page's top right corner. Half the width plus 40 is taken off x, so with a
  // centred pivot a view 300 wide would sit at -190 and end 40 units short of the edge.
  Corvane::Views::UI::CoinsViewTemplate::Build(menuPage, {1, 1},
                                               {-Corvane::Views::UI::CoinsViewTemplate::Width / 2 - 40, -110}, 1);
  // The Play button is the widget of the level-complete event.
  mainMenu->playGameButton->gameEvent = MainMenu::GameEvents::GameEvent::LevelComplete;
  // The panel reaches its event widgets through this list. The two stickers made below are not
  // added to it here.
  mainMenu->gameEventViews.emplace_back(mainMenu->playGameButton.Get());
  mainMenu->gameEventViews.emplace_back(Corvane::Modules::Quests::QuestTemplates::BuildMainMenuWidget(menuPage));
  MakeUpdateSticker(menuPage);
  MakeDailyBonusSticker(menuPage);
  Corvane::Meta::MainMenuWidgetTemplates::Build(*mainMenu, menuPage);

  // The navigation bar along the bottom, over the pager.
  kiln::RectTransform* bar = kiln::CreateUIObject("Navigation", rootRect);
  // Both anchors lie on the bottom edge and the pivot is at the bar's foot, so the height grows
  // upward from the screen's edge. A zero width delta keeps the bar as wide as the screen.
  bar->SetAnchorMin({0, 0});
  bar->SetAnchorMax({1, 0});
  bar->SetPivot({0.5f, 0});
  bar->SetSizeDelta({0, kNavigationHeight});
  bar->SetAnchoredPosition({0, 0});
  bar->GetGameObject().AddComponent<kiln::Image>()->SetColor(kBar);
  // Sits on the bar's own object, so SetStateUi hides the whole bar with it; the pager is a
  // sibling and stays.
  auto* navigator = bar->GetGameObject().AddComponent<MainScreenNavigator>();
  navigator->mainScreenPanelScroll = pager;
  screen->mainScreenNavigator = navigator;

  // Created before the buttons so that it is drawn under their icons. It is 160 + 40 = 200 wide
  // and 20 lower than the bar, which leaves 10 above and below when centred.
  kiln::RectTransform* marker = Sized("Selected", *bar, {0.5f, 0.5f}, {kButtonSize + 40, kNavigationHeight - 20});
  marker->GetGameObject().AddComponent<kiln::Image>()->SetColor(kMarker);
  navigator->transformSelected = marker;

  // Stretched over the bar, so its horizontal centre is the bar's. That is what lets the navigator
  // use a button's local x for the marker.
  kiln::RectTransform* buttons = Stretched("Buttons", *bar);
  auto* layout = buttons->GetGameObject().AddComponent<kiln::HorizontalLayoutGroup>();
  // The group sets the children's sizes and shares out all the space, so the buttons get none
  // here. Five equal buttons on a bar 1080 wide are 216 each.
  layout->childControlWidth = true;
  layout->childControlHeight = true;
  layout->childForceExpandWidth = true;
  layout->childForceExpandHeight = true;
  navigator->layoutGroup = layout;
  // The buttons stand in the order of the enum, which has to be the order of the pages too. A new
  // enum value gets a button here by itself, but its page must be added by hand.
  for (MainScreenPanel type : kiln::EnumValues<MainScreenPanel>()) {
    kiln::RectTransform* rect = kiln::CreateUIObject(kiln::EnumName(type) + "Button", buttons);
    kiln::GameObject& object = rect->GetGameObject();
    // Invisible, but it gives the button a tap area as large as its cell instead of just the
    // 110-unit icon.
    object.AddComponent<kiln::Image>()->SetColor({0, 0, 0, 0});
    object.AddComponent<kiln::Button>();
    kiln::RectTransform* icon = Sized("Icon", *rect, {0.5f, 0.5f}, {kIconSize, kIconSize});
    auto* iconImage = icon->GetGameObject().AddComponent<kiln::Image>();
    iconImage->SetSprite(NavigationIcon(type));
    iconImage->SetColor(kIcon);
    iconImage->raycastTarget = false;
    auto* view = object.AddComponent<MainMenuButtonView>();
    // Ties the button to its panel: ShowScreen compares this type with the requested one to decide
    // which button is selected.
    view->panelType = type;
    view->imageIcon = iconImage;
    navigator->navigationButtons.push_back(view);
    // Only these two buttons carry a badge, each bound to its own notification type.
    if (type == MainScreenPanel::DailyLevel)
      Corvane::GameNotifications::GameNotificationBadgeTemplate::Build(*rect, Corvane::GameNotifications::GameNotificationType::DailyLevel);
    if (type == MainScreenPanel::Profile)
      Corvane::GameNotifications::GameNotificationBadgeTemplate::Build(*rect, Corvane::GameNotifications::GameNotificationType::Social);
  }

  // Placed at the middle of the bar's top edge. As a child of the bar it also disappears whenever
  // the bar is switched off.
  kiln::RectTransform* anchor = Sized("VfxAnchor", *bar, {0.5f, 1}, {kIconSize, kIconSize});
  navigator->vfxAnchor = anchor->GetGameObject().AddComponent<Corvane::Views::VFX::Common::CollectItems::CollectItemVfxAnchor>();
}

}  // namespace Corvane::Views::MainScreen

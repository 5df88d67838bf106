#include "game/GameScreenTemplate.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/CurrentWordCharacterController.h"
#include "game/CurrentWordController.h"
#include "game/GameCharactersPool.h"
#include "game/GameScreenController.h"
#include "game/alphabet/AlphabetTemplates.h"
#include "game/alphabet/GameAlphabetController.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/CrosswordController.h"
#include "shell/ui/CoinsViewTemplate.h"
#include "game/views/DailyLevelHeaderView.h"
#include "game/views/ExtraWordsCauldronView.h"
#include "game/views/GameScreenBannerView.h"
#include "game/views/GameScreenLocker.h"
#include "game/views/GameScreenView.h"
#include "game/views/LevelStatisticsView.h"
#include "game/views/ZavaruZuvudView.h"
#include "shell/TimerTextView.h"

namespace Corvane::Screens::Game {

namespace {

using Alphabet::AlphabetTemplates;

constexpr kiln::Color kBackground{0.13f, 0.22f, 0.17f, 1};
constexpr kiln::Color kCell{0.96f, 0.93f, 0.84f, 1};
constexpr kiln::Color kTile{0.98f, 0.84f, 0.45f, 1};
constexpr kiln::Color kButton{0.27f, 0.45f, 0.34f, 1};
constexpr kiln::Color kDim{0, 0, 0, 0.6f};
constexpr kiln::Color kIcon{0.96f, 0.93f, 0.84f, 1};
constexpr kiln::Color kBadgeText{0.24f, 0.13f, 0.03f, 1};
constexpr kiln::Color kText{0.12f, 0.12f, 0.12f, 1};
constexpr float kCellFont = 72;
constexpr float kLabelFont = 44;
constexpr int kDailyStars = 3;
// The board's cells grow with the room the level leaves them, up to this side.
constexpr float kMaxCellSize = 180;
// Round buttons carry a generated white icon (tools/make_sprites.py) tinted pale;
// the button's own sprite has no file and so draws as a disc.
constexpr const char* kButtonSprite = "Sprites/UI/button_disc";
constexpr const char* kShuffleIcon = "Sprites/UI/icon_shuffle";
constexpr const char* kDictionaryIcon = "Sprites/UI/icon_dictionary";
constexpr const char* kCauldronIcon = "Sprites/UI/icon_cauldron";
constexpr const char* kBadgeSprite = "Sprites/UI/badge_disc";
constexpr float kIconSize = 92;
constexpr float kBadgeSize = 64;
constexpr float kBadgeFont = 36;
constexpr float kSpriteSide = 128;

kiln::SpritePtr NamedSprite(const char* name) { return kiln::Sprite::Create(name, kSpriteSide, kSpriteSide); }

// The build's one chapter of art: the background shade that darkens the screen's
// green towards the wheel.
constexpr int kArtChapter = 0;
constexpr const char* kBackgroundShade = "Sprites/UI/bg_shade";

kiln::RichTextLabel* Label(const std::string& name, kiln::Transform* parent, float fontSize, kiln::Color color) {
  auto* label = kiln::CreateStretchedUIObject(name, parent)->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->SetFontSize(fontSize);
  label->SetAlignment(kiln::TextAlignment::Center);
  label->SetColor(color);
  label->raycastTarget = false;
  return label;
}

// A row of the play area's column: its height, and whether it takes what is left.
kiln::RectTransform* Row(const std::string& name, kiln::Transform* parent, float height, bool flexible) {
  auto* rect = kiln::CreateUIObject(name, parent);
  auto* element = rect->GetGameObject().AddComponent<kiln::LayoutElement>();
  element->flexibleWidth = 1;
  if (flexible)
    element->flexibleHeight = 1;
  else
    element->preferredHeight = height;
  return rect;
}

// A round button with an optional icon at its centre.
kiln::Button* RoundButton(const std::string& name, kiln::Transform* parent, kiln::Vector2 anchor,
                          kiln::Vector2 position, const char* icon) {
  auto* rect = kiln::CreateAnchoredUIObject(name, parent, anchor, {GameScreenTemplate::ButtonSize, GameScreenTemplate::ButtonSize}, position);
  auto* face = rect->GetGameObject().AddComponent<kiln::Image>();
  face->SetSprite(NamedSprite(kButtonSprite));
  face->SetColor(kButton);
  auto* button = rect->GetGameObject().AddComponent<kiln::Button>();
  if (icon) {
    auto* image = kiln::CreateAnchoredUIObject("Icon", rect, {0.5f, 0.5f}, {kIconSize, kIconSize})->GetGameObject().AddComponent<kiln::Image>();
    image->SetSprite(NamedSprite(icon));
    image->SetColor(kIcon);
    image->raycastTarget = false;
  }
  return button;
}

Views::DailyLevelHeaderView* BuildDailyHeader(kiln::Transform* header) {
  auto* rect = kiln::CreateStretchedUIObject("DailyLevelHeader", header);
  auto* view = rect->GetGameObject().AddComponent<Views::DailyLevelHeaderView>();
  auto* sliderRect = kiln::CreateAnchoredUIObject("Progress", rect, {0.5f, 0.4f}, {700, 40});
  sliderRect->GetGameObject().AddComponent<kiln::Image>()->SetColor(kDim);
  auto* slider = sliderRect->GetGameObject().AddComponent<kiln::Slider>();
  slider->interactable = false;
  auto* fill = kiln::CreateStretchedUIObject("Fill", sliderRect);
  fill->GetGameObject().AddComponent<kiln::Image>()->SetColor(kTile);
  view->sliderProgress = slider;
  view->sliderFillRect = fill;
  view->currentIngredientsCountText = Label("Count", kiln::CreateAnchoredUIObject("CountArea", rect, {0.5f, 0.8f}, {400, 60}), kLabelFont, {1, 1, 1, 1});
  auto* anchor = kiln::CreateAnchoredUIObject("CollectAnchor", rect, {0.1f, 0.4f}, {80, 80});
  view->collectIngredientAnchor = anchor;
  for (int i = 0; i < kDailyStars; ++i) {
    auto* starRect = kiln::CreateAnchoredUIObject("Star" + std::to_string(i), fill, {0, 0.5f}, {70, 70});
    auto* star = starRect->GetGameObject().AddComponent<Views::DailyLevelHeaderStarView>();
    auto* image = kiln::CreateStretchedUIObject("Image", starRect)->GetGameObject().AddComponent<kiln::Image>();
    image->SetColor(kTile);
    image->raycastTarget = false;
    star->starImage = image;
    star->ingredientsCountText = Label("Threshold", starRect, kLabelFont, {1, 1, 1, 1});
    view->starViews.emplace_back(star);
  }
  rect->GetGameObject().SetActive(false);
  return view;
}

Views::ZavaruZuvudView* BuildRouletteButton(kiln::Transform* header) {
  auto* button = RoundButton("ZavaruZuvudButton", header, {0.9f, 0.5f}, {0, 0}, nullptr);
  kiln::GameObject& object = button->GetGameObject();
  auto* view = object.AddComponent<Views::ZavaruZuvudView>();
  auto* timerLabel = Label("Spins", &object.GetTransform(), kLabelFont, {1, 1, 1, 1});
  auto* timer = timerLabel->GetGameObject().AddComponent<Corvane::Modules::Timer::TimerTextView>();
  timer->_text = timerLabel;
  view->timerSaleText = timer;
  auto* tag = kiln::CreateAnchoredUIObject("SaleTag", &object.GetTransform(), {1, 1}, {60, 40});
  tag->GetGameObject().AddComponent<kiln::Image>()->SetColor({0.85f, 0.2f, 0.2f, 1});
  tag->GetGameObject().SetActive(false);
  view->saleTag = &tag->GetGameObject();
  object.SetActive(false);
  return view;
}

}  // namespace

void GameScreenTemplate::Register(kiln::PrefabRegistry& registry) {
  AlphabetTemplates::Register(registry);
  registry.Register(CellPath, &BuildCell);
  registry.Register(TilePath, &BuildTile);
  registry.Register(Path, &Build);
}

void GameScreenTemplate::BuildCharactersPool(kiln::Scene& scene) {
  kiln::GameObject* object = scene.CreateObject("GameCharactersPool");
  // The templates go in before the pool wakes up and prefills.
  object->SetActive(false);
  auto* pool = object->AddComponent<GameCharactersPool>();
  auto& prefabs = kiln::Engine::Current().Prefabs();
  pool->charactersPoolItems = {prefabs.Load(AlphabetTemplates::CharacterPath), prefabs.Load(CellPath),
                               prefabs.Load(TilePath)};
  object->SetActive(true);
}

void GameScreenTemplate::BuildCell(kiln::GameObject& root) {
  auto* rect = root.AddComponent<kiln::RectTransform>();
  auto* cell = root.AddComponent<Crossword::CrosswordCharacterController>();
  auto* content = kiln::CreateStretchedUIObject("Content", rect);
  auto* background = content->GetGameObject().AddComponent<kiln::Image>();
  background->SetColor(kCell);
  cell->backgroundImage = background;
  cell->contentView = &content->GetGameObject();
  cell->characterText = Label("Letter", content, kCellFont, kText);
}

void GameScreenTemplate::BuildTile(kiln::GameObject& root) {
  auto* rect = root.AddComponent<kiln::RectTransform>();
  rect->SetSizeDelta({100, 100});
  root.AddComponent<kiln::CanvasGroup>();
  auto* image = root.AddComponent<kiln::Image>();
  image->SetColor(kTile);
  image->raycastTarget = false;
  auto* tile = root.AddComponent<CurrentWordCharacterController>();
  tile->backgroundImage = image;
  tile->characterText = Label("Letter", rect, kCellFont, kText);
}

void GameScreenTemplate::Build(kiln::GameObject& root) {
  auto* rootRect = root.AddComponent<kiln::RectTransform>();
  rootRect->SetAnchorMin({0, 0});
  rootRect->SetAnchorMax({1, 1});
  rootRect->SetOffsetMin({0, 0});
  rootRect->SetOffsetMax({0, 0});
  root.AddComponent<kiln::GraphicRaycaster>();
  auto* screen = root.AddComponent<GameScreenController>();
  auto* views = root.AddComponent<Views::GameScreenView>();
  screen->gameScreenView = views;

  auto* background = kiln::CreateStretchedUIObject("Background", rootRect)->GetGameObject().AddComponent<kiln::Image>();
  background->SetColor(kBackground);
  views->backgroundImage = background;
  views->chapterSettings._chapterResources[kArtChapter] = {NamedSprite(kBackgroundShade), NamedSprite(kBackgroundShade)};

  // The play area: one column whose bottom padding keeps it clear of the banner.
  auto* play = kiln::CreateStretchedUIObject("PlayArea", rootRect);
  auto* column = play->GetGameObject().AddComponent<kiln::VerticalLayoutGroup>();
  column->childControlWidth = true;
  column->childControlHeight = true;
  column->childForceExpandWidth = true;
  column->childForceExpandHeight = false;
  auto* banner = play->GetGameObject().AddComponent<Views::GameScreenBannerView>();
  banner->group = column;
  screen->bannerView = banner;

  auto* header = Row("Header", play, HeaderHeight, false);
  views->dailyLevelHeaderView = BuildDailyHeader(header);
  views->zavaruZuvudView = BuildRouletteButton(header);
  // Coin flights of the level land here before the main screen's counter.
  Corvane::Views::UI::CoinsViewTemplate::Build(*header, {0, 0.5f}, {Corvane::Views::UI::CoinsViewTemplate::Width / 2 + 40, 0}, 0);

  auto* boardArea = Row("BoardArea", play, 0, true);
  auto* boardRect = kiln::CreateStretchedUIObject("Board", boardArea);
  auto* grid = boardRect->GetGameObject().AddComponent<kiln::GridLayoutGroup>();
  grid->childAlignment = kiln::TextAnchor::MiddleCenter;
  grid->spacing = {8, 8};
  // The board sets the column count per level.
  grid->constraint = kiln::GridLayoutGroup::Constraint::FixedColumnCount;
  auto* board = boardRect->GetGameObject().AddComponent<Crossword::CrosswordController>();
  board->parentGroup = column;
  board->maxCellSize = kMaxCellSize;
  screen->crosswordController = board;

  auto* statistics = Row("LevelStatistics", play, StatisticsHeight, false);
  auto* statisticsView = statistics->GetGameObject().AddComponent<Views::LevelStatisticsView>();
  statisticsView->statisticsText = Label("Text", statistics, kLabelFont, {1, 1, 1, 1});
  screen->levelStatisticsView = statisticsView;

  auto* wordRow = Row("CurrentWordRow", play, CurrentWordHeight, false);
  auto* wordRect = kiln::CreateAnchoredUIObject("CurrentWord", wordRow, {0.5f, 0.5f}, {CurrentWordWidth, CurrentWordHeight});
  auto* wordGrid = wordRect->GetGameObject().AddComponent<kiln::GridLayoutGroup>();
  wordGrid->childAlignment = kiln::TextAnchor::MiddleCenter;
  auto* currentWord = wordRect->GetGameObject().AddComponent<CurrentWordController>();

  auto* wheelArea = Row("WheelArea", play, WheelAreaHeight, false);
  kiln::Prefab* wheelTemplate = kiln::Engine::Current().Prefabs().Load(AlphabetTemplates::WheelPath);
  if (wheelTemplate) {
    kiln::GameObject* wheelObject = wheelTemplate->Instantiate(wheelArea, false);
    auto* wheelRect = kiln::GetRectTransform(*wheelObject);
    wheelRect->SetAnchorMin({0.5f, 0.5f});
    wheelRect->SetAnchorMax({0.5f, 0.5f});
    wheelRect->SetAnchoredPosition({0, 0});
    auto* wheel = wheelObject->GetComponent<Alphabet::GameAlphabetController>();
    wheel->currentWordController = currentWord;
    screen->alphabetController = wheel;
    wheelObject->SetActive(true);
  }
  const float side = AlphabetTemplates::WheelSize / 2 + ButtonSize / 2 + 20;
  screen->shuffleButton = RoundButton("ShuffleButton", wheelArea, {0.5f, 0.5f}, {-side, -200}, kShuffleIcon);
  screen->dictionaryButton = RoundButton("DictionaryButton", wheelArea, {0.5f, 0.5f}, {-side, 200}, kDictionaryIcon);
  auto* cauldronButton = RoundButton("ExtraWordsButton", wheelArea, {0.5f, 0.5f}, {side, -200}, kCauldronIcon);
  auto* cauldron = cauldronButton->GetGameObject().AddComponent<Views::ExtraWordsCauldronView>();
  // The count sits on a small amber badge at the button's upper right.
  auto* badge = kiln::CreateAnchoredUIObject("CountBadge", &cauldronButton->GetTransform(), {0.85f, 0.85f}, {kBadgeSize, kBadgeSize});
  auto* badgeImage = badge->GetGameObject().AddComponent<kiln::Image>();
  badgeImage->SetSprite(NamedSprite(kBadgeSprite));
  badgeImage->SetColor(kTile);
  badgeImage->raycastTarget = false;
  cauldron->extraWordsCountText = Label("Count", badge, kBadgeFont, kBadgeText);
  screen->extraWordsCauldronView = cauldron;
  screen->extraWordsButton = cauldronButton;

  // The lock panel covers everything, so it comes last.
  auto* lockRect = kiln::CreateStretchedUIObject("GameScreenLocker", rootRect);
  auto* locker = lockRect->GetGameObject().AddComponent<Views::GameScreenLocker>();
  auto* panel = kiln::CreateStretchedUIObject("LockPanel", lockRect);
  panel->GetGameObject().AddComponent<kiln::Image>()->SetColor(kDim);
  locker->_lockPanel = panel->GetGameObject().AddComponent<kiln::CanvasGroup>();
  panel->GetGameObject().SetActive(false);
  screen->gameScreenLocker = locker;
}

}  // namespace Corvane::Screens::Game

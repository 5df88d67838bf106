/*
 * Builds the object trees of the game screen in code and registers them as prefabs: the screen
 * itself, a board cell, a letter tile and the strike and hint effects. Register ties each path to
 * a builder that fills an empty root. BuildCharactersPool and BuildEffectsPool then load or name
 * those paths, so registration has to come first. Build assembles the screen top to bottom and
 * hands each part to GameScreenController or to the view that drives it. The builders only wire
 * references and starting states; parts that depend on the level start inactive.
 */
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
#include "meta/chapters/ChapterArt.h"
#include "game/alphabet/AlphabetTemplates.h"
#include "game/alphabet/GameAlphabetController.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/CrosswordController.h"
#include "shell/ui/CoinsViewTemplate.h"
#include "game/crossword/mechanics/views/ConfiguredCrosswordMechanicsView.h"
#include "game/crossword/mechanics/views/DailyLevelCrosswordMechanicsView.h"
#include "game/hints/HintPanelView.h"
#include "game/hints/HintView.h"
#include "game/tutorials/GameScreenTutorials.h"
#include "game/vfx/CrosswordMechanicsStrikeVfx.h"
#include "game/vfx/GameHintVfx.h"
#include "foundation/effects/VfxPool.h"
#include "shell/effects/VfxTemplates.h"
#include "game/views/DailyLevelHeaderView.h"
#include "game/views/ExtraWordsCauldronView.h"
#include "game/views/GameScreenBannerView.h"
#include "game/views/GameScreenLocker.h"
#include "game/views/GameScreenView.h"
#include "game/views/LevelStatisticsView.h"
#include "game/views/ZavaruZuvudView.h"
#include "shell/ui/ButtonAction.h"
#include "shell/TimerTextView.h"

namespace Corvane::Screens::Game {

namespace {

using Alphabet::AlphabetTemplates;

constexpr kiln::Color kCell{0.96f, 0.93f, 0.84f, 1};
constexpr kiln::Color kTile{0.98f, 0.84f, 0.45f, 1};
constexpr kiln::Color kButton{0.27f, 0.45f, 0.34f, 1};
constexpr kiln::Color kDim{0, 0, 0, 0.6f};
constexpr kiln::Color kIcon{0.96f, 0.93f, 0.84f, 1};
constexpr kiln::Color kBadgeText{0.24f, 0.13f, 0.03f, 1};
constexpr kiln::Color kText{0.12f, 0.12f, 0.12f, 1};
constexpr float kCellFont = 72;
constexpr float kLabelFont = 44;
// The number of star objects built into the daily header; their thresholds are not set here.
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
constexpr const char* kLightningIcon = "Sprites/UI/icon_lightning";
constexpr const char* kRocketIcon = "Sprites/UI/icon_rocket";
constexpr const char* kWandIcon = "Sprites/UI/icon_wand";
constexpr const char* kFireflyIcon = "Sprites/UI/icon_firefly";
constexpr const char* kCoinMark = "Sprites/UI/mark_coin";
constexpr const char* kTarotMark = "Sprites/UI/mark_tarot";
constexpr const char* kCurseMark = "Sprites/UI/mark_curse";
constexpr const char* kIngredientMark = "Sprites/UI/mark_ingredient";
constexpr kiln::Color kCoin{0.98f, 0.76f, 0.2f, 1};
constexpr kiln::Color kTarot{0.55f, 0.33f, 0.78f, 1};
// CoinMidas and CoinWords share the kCoinMark sprite, so the tint and the size of the mark are
// what tell them apart on a cell.
constexpr kiln::Color kMidas{1.0f, 0.62f, 0.05f, 1};
constexpr kiln::Color kCurse{0.62f, 0.1f, 0.16f, 1};
constexpr kiln::Color kIngredient{0.35f, 0.7f, 0.3f, 1};
constexpr kiln::Color kPriceBadge{0.96f, 0.93f, 0.84f, 1};
constexpr float kIconSize = 92;
constexpr float kBadgeSize = 64;
constexpr float kBadgeFont = 36;
// Given as both width and height to each sprite made by NamedSprite. The rects below choose their
// own sizes, such as 92 for an icon or 64 for a badge, so changing this is not the way to resize a
// button or mark.
constexpr float kSpriteSide = 128;

kiln::SpritePtr NamedSprite(const char* name) { return kiln::Sprite::Create(name, kSpriteSide, kSpriteSide); }


// The label stretches over its parent, so the parent's rect sets the text area; callers that need
// a smaller area pass a sized child, as the "CountArea" objects do. Raycasts are off so that the
// text does not take touches meant for the button or cell under it.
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
  // The LayoutElement only states what the row wants; the column in Build does the sizing. A
  // flexible row ignores `height`, which is why BoardArea can pass 0: it gets what the fixed rows
  // leave over.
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
  // `position` is an offset from the anchor point in the parent, not from the parent's corner. The
  // face image and the Button share one object, and the face keeps its raycast setting, so the
  // disc is what receives the tap.
  auto* rect = kiln::CreateAnchoredUIObject(name, parent, anchor, {GameScreenTemplate::kButtonSize, GameScreenTemplate::kButtonSize}, position);
  auto* face = rect->GetGameObject().AddComponent<kiln::Image>();
  face->SetSprite(NamedSprite(kButtonSprite));
  face->SetColor(kButton);
  auto* button = rect->GetGameObject().AddComponent<kiln::Button>();
  // HintButton and BuildRouletteButton pass null because they build their own content on the
  // returned button.
  if (icon) {
    auto* image = kiln::CreateAnchoredUIObject("Icon", rect, {0.5f, 0.5f}, {kIconSize, kIconSize})->GetGameObject().AddComponent<kiln::Image>();
    image->SetSprite(NamedSprite(icon));
    image->SetColor(kIcon);
    image->raycastTarget = false;
  }
  return button;
}


// A mark's icon on a cell: anchored at `anchor`, `fraction` of the cell's side.
kiln::Image* MarkIcon(const std::string& name, kiln::Transform* parent, const char* sprite, kiln::Color color,
                      kiln::Vector2 anchorMin, kiln::Vector2 anchorMax) {
  // The anchors alone size the icon, so it scales with the cell. Anchors from 0.04 to 0.96 cover
  // 92% of the side, about 166 units on a 180 cell; from 0.62 to 0.98 they cover 36%, about 65
  // units.
  auto* rect = kiln::CreateStretchedUIObject(name, parent);
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  auto* image = rect->GetGameObject().AddComponent<kiln::Image>();
  image->SetSprite(NamedSprite(sprite));
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

// Adds a mechanic's view to a cell and gives it its icon. View must be a component with an `icon`
// field that accepts an Image, which is why the ingredient view in BuildCell is assembled by hand
// instead.
template <class View>
View* MarkView(const std::string& name, kiln::Transform* cell, const char* sprite, kiln::Color color,
               kiln::Vector2 anchorMin, kiln::Vector2 anchorMax) {
  auto* rect = kiln::CreateStretchedUIObject(name, cell);
  auto* view = rect->GetGameObject().AddComponent<View>();
  view->icon = MarkIcon("Icon", rect, sprite, color, anchorMin, anchorMax);
  // A new cell carries no visible mark; a mark appears once its object is activated.
  rect->GetGameObject().SetActive(false);
  return view;
}

// A badge disc with a label at a button's corner.
kiln::RichTextLabel* Badge(const std::string& name, kiln::Transform* parent, kiln::Vector2 anchor, kiln::Color color,
                           kiln::GameObject** object) {
  // The function returns the label, for the text, and writes the disc's object to `object`, so
  // that the caller can show or hide disc and text together. `object` is written unconditionally
  // and must not be null.
  auto* badge = kiln::CreateAnchoredUIObject(name, parent, anchor, {kBadgeSize, kBadgeSize});
  auto* image = badge->GetGameObject().AddComponent<kiln::Image>();
  image->SetSprite(NamedSprite(kBadgeSprite));
  image->SetColor(color);
  image->raycastTarget = false;
  *object = &badge->GetGameObject();
  return Label("Text", badge, kBadgeFont, kBadgeText);
}

// A hint button: its icon is the content shown while the hint is unlocked; the
// owned count on an amber badge, the price on a pale one.
Hints::HintView* HintButton(const std::string& name, kiln::Transform* parent, kiln::Vector2 position,
                            Corvane::Models::PlayerItem item, const char* icon) {
  // No icon goes to RoundButton here: it would sit directly on the button and stay visible when
  // the content is hidden.
  auto* button = RoundButton(name, parent, {0.5f, 0.5f}, position, nullptr);
  kiln::GameObject& object = button->GetGameObject();
  auto* view = object.AddComponent<Hints::HintView>();
  view->playerItem = item;
  // The icon and both badges hang under this one object, so switching contentView hides them
  // together while the button's disc stays on screen.
  auto* content = kiln::CreateStretchedUIObject("Content", &object.GetTransform());
  auto* image = kiln::CreateAnchoredUIObject("Icon", content, {0.5f, 0.5f}, {kIconSize, kIconSize})
                    ->GetGameObject()
                    .AddComponent<kiln::Image>();
  image->SetSprite(NamedSprite(icon));
  image->SetColor(kIcon);
  image->raycastTarget = false;
  view->contentView = &content->GetGameObject();
  kiln::GameObject* countPanel = nullptr;
  // The count badge sits at the upper right and the price badge at the lower right, at 0.85 and
  // 0.15 of the height, so the two do not share a spot. Each panel is handed to the view along
  // with its text.
  view->hintCountText = Badge("CountBadge", content, {0.85f, 0.85f}, kTile, &countPanel);
  view->hintCountPanel = countPanel;
  kiln::GameObject* costPanel = nullptr;
  view->hintCostText = Badge("CostBadge", content, {0.85f, 0.15f}, kPriceBadge, &costPanel);
  view->hintCostPanel = costPanel;
  view->button = button;
  return view;
}

// The firefly panel at the right edge of the board area: hidden, it lies just
// outside the screen (its own width to the right) and slides in to the edge.
Hints::HintPanelView* BuildHintPanel(kiln::Transform* parent) {
  auto* holder = kiln::CreateAnchoredUIObject("HintPanel", parent, {1, 0.9f}, {260, 120});
  // With the pivot on the right side and the anchor at x = 1, position 0 puts the panel's right
  // edge exactly on the area's right edge. A shift of 260, its width, then takes it fully past
  // that edge.
  holder->SetPivot({1, 0.5f});
  auto* panel = holder->GetGameObject().AddComponent<Hints::HintPanelView>();
  // The holder stays in place and carries the component; this child is the part handed over as
  // hintView, so moving it does not disturb the anchor point.
  auto* slide = kiln::CreateAnchoredUIObject("Slide", holder, {1, 0.5f}, {260, 120});
  slide->SetPivot({1, 0.5f});
  auto* background = slide->GetGameObject().AddComponent<kiln::Image>();
  background->SetColor(kButton);
  background->raycastTarget = false;
  auto* icon = kiln::CreateAnchoredUIObject("Icon", slide, {0.3f, 0.5f}, {kIconSize, kIconSize});
  auto* image = icon->GetGameObject().AddComponent<kiln::Image>();
  image->SetSprite(NamedSprite(kFireflyIcon));
  image->SetColor(kTile);
  image->raycastTarget = false;
  panel->countLabel = Label("Count", kiln::CreateAnchoredUIObject("CountArea", slide, {0.72f, 0.5f}, {100, 100}),
                            kLabelFont, {1, 1, 1, 1});
  panel->hintView = slide;
  panel->hintIcon = icon;
  return panel;
}

// The board's effects: the strikes of the configured mechanics and the hints' kRocket,
// firefly, kWand and flash, each a small shape that flies or shows for its life time.
kiln::GameObject* EffectShape(const std::string& name, kiln::Transform* parent, const char* sprite, kiln::Color color,
                              float side) {
  auto* rect = kiln::CreateAnchoredUIObject(name, parent, {0.5f, 0.5f}, {side, side});
  auto* image = rect->GetGameObject().AddComponent<kiln::Image>();
  image->SetSprite(NamedSprite(sprite));
  image->SetColor(color);
  // An effect passes over the board and the wheel, so its shape must not catch the touches meant
  // for them.
  image->raycastTarget = false;
  return &rect->GetGameObject();
}

// Shared builder of the three mechanic strikes, which differ in type, sound, sprite and tint but
// use the same timing and speed.
void StrikeEffect(kiln::GameObject& root, Corvane::Views::VFX::VfxType type, Corvane::Audio::AudioActionType sound,
                  const char* sprite, kiln::Color color) {
  // The RectTransform is added first because both shapes are parented to it.
  auto* rect = root.AddComponent<kiln::RectTransform>();
  auto* strike = root.AddComponent<Corvane::Views::VFX::CrosswordMechanicsStrikeVfx>();
  strike->strikeType = type;
  strike->strikeSound = sound;
  strike->delayBeforeMoving = 0.2f;
  strike->speed = 12;
  strike->lifeTime = 4;
  // The flying mark and the blast ring are siblings, so either can be shown without the other.
  strike->strikeView = EffectShape("Strike", rect, sprite, color, 80);
  strike->blastEffects = EffectShape("Blast", rect, "Sprites/UI/blast_ring", color, 140);
}

Views::DailyLevelHeaderView* BuildDailyHeader(kiln::Transform* header) {
  auto* rect = kiln::CreateStretchedUIObject("DailyLevelHeader", header);
  auto* view = rect->GetGameObject().AddComponent<Views::DailyLevelHeaderView>();
  auto* sliderRect = kiln::CreateAnchoredUIObject("Progress", rect, {0.5f, 0.4f}, {700, 40});
  sliderRect->GetGameObject().AddComponent<kiln::Image>()->SetColor(kDim);
  auto* slider = sliderRect->GetGameObject().AddComponent<kiln::Slider>();
  // The slider only displays progress; the player must not be able to drag it.
  slider->interactable = false;
  auto* fill = kiln::CreateStretchedUIObject("Fill", sliderRect);
  fill->GetGameObject().AddComponent<kiln::Image>()->SetColor(kTile);
  view->sliderProgress = slider;
  view->sliderFillRect = fill;
  view->currentIngredientsCountText = Label("Count", kiln::CreateAnchoredUIObject("CountArea", rect, {0.5f, 0.8f}, {400, 60}), kLabelFont, {1, 1, 1, 1});
  auto* anchor = kiln::CreateAnchoredUIObject("CollectAnchor", rect, {0.1f, 0.4f}, {80, 80});
  view->collectIngredientAnchor = anchor;
  for (int i = 0; i < kDailyStars; ++i) {
    // The stars are children of the fill and all start at the same point on its left edge. Spacing
    // them out is not done by this builder.
    auto* starRect = kiln::CreateAnchoredUIObject("Star" + std::to_string(i), fill, {0, 0.5f}, {70, 70});
    auto* star = starRect->GetGameObject().AddComponent<Views::DailyLevelHeaderStarView>();
    auto* image = kiln::CreateStretchedUIObject("Image", starRect)->GetGameObject().AddComponent<kiln::Image>();
    image->SetColor(kTile);
    image->raycastTarget = false;
    star->starImage = image;
    star->ingredientsCountText = Label("Threshold", starRect, kLabelFont, {1, 1, 1, 1});
    // Stars are stored in creation order, so starViews[0] is "Star0" and starViews[2] is "Star2".
    view->starViews.emplace_back(star);
  }
  // Hidden from the start, because the header row also serves levels that have no daily progress.
  rect->GetGameObject().SetActive(false);
  return view;
}

Views::ZavaruZuvudView* BuildRouletteButton(kiln::Transform* header) {
  auto* button = RoundButton("ZavaruZuvudButton", header, {0.9f, 0.5f}, {0, 0}, nullptr);
  kiln::GameObject& object = button->GetGameObject();
  auto* view = object.AddComponent<Views::ZavaruZuvudView>();
  // The click handler holds a Ref and asks it for the view on each click, so a click that finds no
  // view does nothing instead of using a stale pointer.
  kiln::Ref<Views::ZavaruZuvudView> roulette = view;
  object.AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [roulette] {
    if (auto* v = roulette.Get()) v->OnClick();
  };
  auto* timerLabel = Label("Spins", &object.GetTransform(), kLabelFont, {1, 1, 1, 1});
  // The timer component sits on the label's own object and is also given that label as its text.
  auto* timer = timerLabel->GetGameObject().AddComponent<Corvane::Modules::Timer::TimerTextView>();
  timer->text_ = timerLabel;
  view->timerSaleText = timer;
  auto* tag = kiln::CreateAnchoredUIObject("SaleTag", &object.GetTransform(), {1, 1}, {60, 40});
  tag->GetGameObject().AddComponent<kiln::Image>()->SetColor({0.85f, 0.2f, 0.2f, 1});
  tag->GetGameObject().SetActive(false);
  view->saleTag = &tag->GetGameObject();
  // The whole button starts hidden, with its sale tag hidden separately inside it, so showing the
  // button does not bring up the tag.
  object.SetActive(false);
  return view;
}

}  // namespace

// Has to run before the screen or the pools are built, since they look their templates up by path.
// A new pooled effect needs an entry here and its path in BuildEffectsPool.
void GameScreenTemplate::Register(kiln::PrefabRegistry& registry) {
  AlphabetTemplates::Register(registry);
  registry.Register(kCellPath, &BuildCell);
  registry.Register(kTilePath, &BuildTile);
  registry.Register(Path, &Build);
  using Corvane::Audio::AudioActionType;
  using Corvane::Views::VFX::VfxType;
  registry.Register(kTarotStrikePath, [](kiln::GameObject& root) {
    StrikeEffect(root, VfxType::CrosswordMechanicsTarotCardStrike, AudioActionType::TarotCardFly, kTarotMark, kTarot);
  });
  // This strike passes None as its sound, while the tarot and curse strikes each name one.
  registry.Register(kMidasStrikePath, [](kiln::GameObject& root) {
    StrikeEffect(root, VfxType::CrosswordMechanicsCoinMidasStrike, AudioActionType::None, kCoinMark, kMidas);
  });
  registry.Register(kCurseStrikePath, [](kiln::GameObject& root) {
    StrikeEffect(root, VfxType::CrosswordMechanicsCursedWordStrike, AudioActionType::CursedWordFly, kCurseMark, kCurse);
  });
  registry.Register(kRocketPath, [](kiln::GameObject& root) {
    auto* rect = root.AddComponent<kiln::RectTransform>();
    auto* kRocket = root.AddComponent<Corvane::Views::VFX::GameHintRocketVfx>();
    kRocket->rocketSpeed = 10;
    kRocket->lifeTime = 4;
    kRocket->rocketView = EffectShape("Rocket", rect, kRocketIcon, kTile, 90);
    kRocket->blastEffects = EffectShape("Blast", rect, "Sprites/UI/blast_ring", kTile, 150);
  });
  registry.Register(kFireflyPath, [](kiln::GameObject& root) {
    auto* rect = root.AddComponent<kiln::RectTransform>();
    auto* firefly = root.AddComponent<Corvane::Views::VFX::GameHintFireflyVfx>();
    firefly->speed = 14;
    firefly->lifeTime = 6;
    // One object serves all three references: the view, its rect for placement and its image.
    kiln::GameObject* view = EffectShape("Firefly", rect, kFireflyIcon, kTile, 90);
    firefly->fireflyView = view;
    firefly->fireflyIconRect = kiln::GetRectTransform(*view);
    firefly->fireflyIcon = view->GetComponent<kiln::Image>();
  });
  registry.Register(kWandPath, [](kiln::GameObject& root) {
    auto* rect = root.AddComponent<kiln::RectTransform>();
    // The flash is not handed to the component, which gets just its life time; the same holds for
    // the lightning effect below.
    root.AddComponent<Corvane::Views::VFX::GameHintWandVfx>()->lifeTime = 1;
    EffectShape("Flash", rect, "Sprites/UI/wand_disc", {1, 1, 1, 0.6f}, 160);
  });
  registry.Register(kLightningPath, [](kiln::GameObject& root) {
    auto* rect = root.AddComponent<kiln::RectTransform>();
    root.AddComponent<Corvane::Views::VFX::GameHintLightingVfx>()->lifeTime = 0.6f;
    EffectShape("Flash", rect, kLightningIcon, kTile, 140);
  });
}

void GameScreenTemplate::BuildCharactersPool(kiln::Scene& scene) {
  kiln::GameObject* object = scene.CreateObject("GameCharactersPool");
  // The templates go in before the pool wakes up and prefills.
  object->SetActive(false);
  auto* pool = object->AddComponent<GameCharactersPool>();
  auto& prefabs = kiln::Engine::Current().Prefabs();
  // The pool's three templates: the wheel's letter, the board's cell and the tile of the current
  // word. They are loaded by path, so Register must already have run.
  pool->charactersPoolItems = {prefabs.Load(AlphabetTemplates::kCharacterPath), prefabs.Load(kCellPath),
                               prefabs.Load(kTilePath)};
  // Waking the pool is what starts the prefill, so the template list has to be complete by this
  // line.
  object->SetActive(true);
  BuildEffectsPool(scene);
}

// Each path listed here must also be registered in Register, or the pool has no template to build
// from.
void GameScreenTemplate::BuildEffectsPool(kiln::Scene& scene) {
  Corvane::Views::VFX::VfxTemplates::BuildPool(
      scene, {kTarotStrikePath, kMidasStrikePath, kCurseStrikePath, kRocketPath, kFireflyPath, kWandPath, kLightningPath});
}

void GameScreenTemplate::BuildCell(kiln::GameObject& root) {
  auto* rect = root.AddComponent<kiln::RectTransform>();
  auto* cell = root.AddComponent<Crossword::CrosswordCharacterController>();
  // Everything visible in the cell sits under this object, so contentView can switch it as one
  // while the root and its controller stay active.
  auto* content = kiln::CreateStretchedUIObject("Content", rect);
  // The background keeps its raycast setting while the marks and the letter turn theirs off, so a
  // tap anywhere on the cell lands on it.
  auto* background = content->GetGameObject().AddComponent<kiln::Image>();
  background->SetColor(kCell);
  cell->backgroundImage = background;
  cell->contentView = &content->GetGameObject();
  namespace MV = Crossword::Mechanics::Views;
  using Mechanic = Crossword::Mechanics::CrosswordMechanics;
  // The marks lie on the cell's background under the letter, which stays readable on
  // top: the configured marks fill the cell, a coin sits in its upper right corner.
  auto configured = [&](const char* name, Mechanic flag, const char* sprite, kiln::Color color,
                        Corvane::Audio::AudioActionType sound, Corvane::Views::VFX::VfxType hide) {
    // Margins of 4% on each side leave a rim of the cell's background visible around the mark.
    auto* view = MarkView<MV::ConfiguredCrosswordMechanicsView>(name, content, sprite, color, {0.04f, 0.04f},
                                                              {0.96f, 0.96f});
    view->showSound = sound;
    view->hideVfxType = hide;
    view->overScale = true;
    view->createIconDuration = 0.6f;
    view->hideIconDuration = 0.5f;
    // The map holds one view per mechanic, so registering a second view under the same flag would
    // replace the first.
    cell->mechanicsViews[flag] = view;
  };
  configured("TarotView", Mechanic::TarotCard, kTarotMark, kTarot, Corvane::Audio::AudioActionType::TarotCardShow,
             Corvane::Views::VFX::VfxType::None);
  configured("MidasView", Mechanic::CoinMidas, kCoinMark, kMidas, Corvane::Audio::AudioActionType::CoinMidasShow,
             Corvane::Views::VFX::VfxType::None);
  configured("CurseView", Mechanic::CursedWord, kCurseMark, kCurse, Corvane::Audio::AudioActionType::CursedWordShow,
             Corvane::Views::VFX::VfxType::None);
  // The coin uses the base animated view and its defaults: the sounds, durations and scaling set
  // by `configured` do not apply to it.
  cell->mechanicsViews[Mechanic::CoinWords] = MarkView<MV::BaseAnimCrosswordMechanicsView>(
      "CoinView", content, kCoinMark, kCoin, {0.62f, 0.62f}, {0.98f, 0.98f});
  // Built without MarkView because this view keeps its image in ingredientImage, not `icon`. The
  // steps are the same, including the deactivation at the end.
  auto* dailyRect = kiln::CreateStretchedUIObject("IngredientView", content);
  auto* daily = dailyRect->GetGameObject().AddComponent<MV::DailyLevelCrosswordMechanicsView>();
  daily->ingredientImage = MarkIcon("Icon", dailyRect, kIngredientMark, kIngredient, {0.58f, 0.58f}, {0.98f, 0.98f});
  daily->ingredientSprites = {NamedSprite(kIngredientMark)};
  dailyRect->GetGameObject().SetActive(false);
  cell->mechanicsViews[Mechanic::DailyLevel] = daily;
  // Created last on purpose: later siblings draw over earlier ones, and moving this line up would
  // put the marks on top of the letter.
  cell->characterText = Label("Letter", content, kCellFont, kText);
}

void GameScreenTemplate::BuildTile(kiln::GameObject& root) {
  auto* rect = root.AddComponent<kiln::RectTransform>();
  rect->SetSizeDelta({100, 100});
  // The alpha of a CanvasGroup covers the tile and its letter together, so a fade need not touch
  // each colour.
  root.AddComponent<kiln::CanvasGroup>();
  auto* image = root.AddComponent<kiln::Image>();
  image->SetColor(kTile);
  // The word row is display only, so its tiles let touches through.
  image->raycastTarget = false;
  auto* tile = root.AddComponent<CurrentWordCharacterController>();
  tile->backgroundImage = image;
  tile->characterText = Label("Letter", rect, kCellFont, kText);
}

// Builds the screen in sibling order, which fixes two things at once: the rows' order from top to
// bottom in the column, and which parts draw over and catch touches before others.
void GameScreenTemplate::Build(kiln::GameObject& root) {
  auto* rootRect = root.AddComponent<kiln::RectTransform>();
  rootRect->SetAnchorMin({0, 0});
  rootRect->SetAnchorMax({1, 1});
  rootRect->SetOffsetMin({0, 0});
  rootRect->SetOffsetMax({0, 0});
  // Without a raycaster on the root, the buttons and cells below would receive no touches.
  root.AddComponent<kiln::GraphicRaycaster>();
  auto* screen = root.AddComponent<GameScreenController>();
  auto* views = root.AddComponent<Views::GameScreenView>();
  screen->gameScreenView = views;

  auto* background = kiln::CreateStretchedUIObject("Background", rootRect)->GetGameObject().AddComponent<kiln::Image>();
  // The chapter pictures carry their own colours.
  background->SetColor({1, 1, 1, 1});
  views->backgroundImage = background;
  // The pointer is dereferenced unchecked, so the shared chapter art has to be available when the
  // screen is built.
  views->chapterSettings = *Corvane::Dialogs::Chapters::ChapterArt::Shared();

  // The play area: one column whose bottom padding keeps it clear of the banner.
  auto* play = kiln::CreateStretchedUIObject("PlayArea", rootRect);
  auto* column = play->GetGameObject().AddComponent<kiln::VerticalLayoutGroup>();
  column->childControlWidth = true;
  column->childControlHeight = true;
  column->childForceExpandWidth = true;
  // With forced expansion off, spare height goes by flexibleHeight alone. BoardArea is the one row
  // that asks for it, so the header, statistics, word and wheel rows keep their preferred heights.
  column->childForceExpandHeight = false;
  auto* banner = play->GetGameObject().AddComponent<Views::GameScreenBannerView>();
  // The banner view gets the column itself, since the column's bottom padding is what makes room
  // for the banner.
  banner->group = column;
  screen->bannerView = banner;

  auto* header = Row("Header", play, kHeaderHeight, false);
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
  // The board also gets the column that sizes its area, because the room for its cells depends on
  // that layout.
  board->parentGroup = column;
  board->maxCellSize = kMaxCellSize;
  screen->crosswordController = board;

  auto* statistics = Row("LevelStatistics", play, kStatisticsHeight, false);
  auto* statisticsView = statistics->GetGameObject().AddComponent<Views::LevelStatisticsView>();
  statisticsView->statisticsText = Label("Text", statistics, kLabelFont, {1, 1, 1, 1});
  screen->levelStatisticsView = statisticsView;

  auto* wordRow = Row("CurrentWordRow", play, kCurrentWordHeight, false);
  // The word has a fixed size centred in its row, so it does not widen with the screen as the row
  // does.
  auto* wordRect = kiln::CreateAnchoredUIObject("CurrentWord", wordRow, {0.5f, 0.5f}, {kCurrentWordWidth, kCurrentWordHeight});
  auto* wordGrid = wordRect->GetGameObject().AddComponent<kiln::GridLayoutGroup>();
  wordGrid->childAlignment = kiln::TextAnchor::MiddleCenter;
  // Created before the wheel, which needs it as its currentWordController.
  auto* currentWord = wordRect->GetGameObject().AddComponent<CurrentWordController>();

  auto* wheelArea = Row("WheelArea", play, kWheelAreaHeight, false);
  kiln::Prefab* wheelTemplate = kiln::Engine::Current().Prefabs().Load(AlphabetTemplates::kWheelPath);
  // If the wheel's template does not load, the screen is still built, but alphabetController stays
  // unset. The buttons survive because they are anchored to the wheel's area, not to the wheel.
  if (wheelTemplate) {
    kiln::GameObject* wheelObject = wheelTemplate->Instantiate(wheelArea, false);
    auto* wheelRect = kiln::GetRectTransform(*wheelObject);
    // Both anchors go to the centre, so the wheel keeps its own size instead of stretching with
    // the area.
    wheelRect->SetAnchorMin({0.5f, 0.5f});
    wheelRect->SetAnchorMax({0.5f, 0.5f});
    wheelRect->SetAnchoredPosition({0, 0});
    auto* wheel = wheelObject->GetComponent<Alphabet::GameAlphabetController>();
    wheel->currentWordController = currentWord;
    screen->alphabetController = wheel;
    // Activation comes last, once the wheel has its word controller and its place, so that it does
    // not start half wired.
    wheelObject->SetActive(true);
  }
  // The distance from the wheel's centre to a button's centre: half of each plus a gap of 20. A
  // wheel of 600 with buttons of 140, for example, would give 300 + 70 + 20 = 390. Each side has
  // three buttons at heights -200, 0 and 200, so a button taller than 200 would overlap its
  // neighbour.
  const float side = AlphabetTemplates::kWheelSize / 2 + kButtonSize / 2 + 20;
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
  // The cauldron view and the button live on the same object; the screen keeps a reference to
  // each, one for the count and reactions, one for the click.
  screen->extraWordsCauldronView = cauldron;
  screen->extraWordsButton = cauldronButton;
  // Lightning and the rocket go on the right above the cauldron button, the wand on the left
  // between shuffle and dictionary.
  screen->hintViews = {HintButton("LightningHintButton", wheelArea, {side, 200}, Corvane::Models::PlayerItem::Lightning,
                                  kLightningIcon),
                       HintButton("RocketHintButton", wheelArea, {side, 0}, Corvane::Models::PlayerItem::Rocket,
                                  kRocketIcon),
                       HintButton("WandHintButton", wheelArea, {-side, 0}, Corvane::Models::PlayerItem::Wand,
                                  kWandIcon)};
  // Parented to the board area after the board, so the panel draws over the cells when it slides
  // in.
  screen->hintPanel = BuildHintPanel(boardArea);
  // Placed after the wiring above, so the tutorials receive a screen whose other parts are set.
  // gameScreenLocker is still empty at this point and must not be relied on there.
  Corvane::Tutorials::GameScreenTutorials::Build(*screen, *rootRect);

  // The lock panel covers everything, so it comes last.
  auto* lockRect = kiln::CreateStretchedUIObject("GameScreenLocker", rootRect);
  // The locker sits on an outer object that stays active, and switches the inner panel. The
  // panel's image keeps its raycast setting, so while it is active it catches the touches for
  // everything beneath it.
  auto* locker = lockRect->GetGameObject().AddComponent<Views::GameScreenLocker>();
  auto* panel = kiln::CreateStretchedUIObject("LockPanel", lockRect);
  panel->GetGameObject().AddComponent<kiln::Image>()->SetColor(kDim);
  locker->lockPanel_ = panel->GetGameObject().AddComponent<kiln::CanvasGroup>();
  // Left active, the panel would open the screen dimmed and locked.
  panel->GetGameObject().SetActive(false);
  screen->gameScreenLocker = locker;
}

}  // namespace Corvane::Screens::Game

/*
 * Registers two builders under their prefab paths and assembles the object trees they stand for:
 * one wheel letter and the wheel itself. Each builder creates the child objects first, adds a
 * controller to the root last, and then hands it pointers to the parts it works with. In the
 * wheel, the hit area, the path line, the cursor and the curve drawer each get their own component
 * before the root controller ties them together. Every graphic except the hit area's image has its
 * raycast flag switched off, so that image alone is left to receive the pointer.
 */
#include "game/alphabet/AlphabetTemplates.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UILineRenderer.h"
#include "game/alphabet/CombineCharacterController.h"
#include "game/alphabet/GameAlphabetCharacterController.h"
#include "game/alphabet/GameAlphabetController.h"
#include "game/alphabet/PathDrawer.h"
#include "game/alphabet/TutorialCursor.h"
#include "game/alphabet/UIPathDrawer.h"

namespace Corvane::Screens::Game::Alphabet {

namespace {

constexpr float kLabelFontSize = 76;
constexpr float kPathLineThickness = 16;
constexpr float kCursorSize = 80;
// Measured from the wheel's centre in canvas units. With a wheel side of 600 the edge midpoint is
// 300 away, so 270 stops 30 short of it. A letter placed 180 out with a side of 90 reaches to 225,
// which leaves 45 units of reach beyond it.
constexpr float kHitRadius = 270;

// The wheel's look: white letters on a green disc a shade lighter than the game
// screen, a warm amber behind the letters being spelled and along the swipe, so the
// path reads at a glance. Sprite names with "disc"/"dot" draw round.
constexpr kiln::Color kDiscColor{0.21f, 0.35f, 0.27f, 1};
constexpr kiln::Color kLetterColor{1, 1, 1, 1};
constexpr kiln::Color kSelectedColor{0.93f, 0.64f, 0.24f, 1};
// The same amber as kSelectedColor with a lower alpha; change the two together, or the swipe line
// and the letter highlights stop matching.
constexpr kiln::Color kPathColor{0.93f, 0.64f, 0.24f, 0.85f};
constexpr kiln::Color kCursorColor{1, 1, 1, 0.55f};
constexpr const char* kDiscSprite = "wheel_disc";
constexpr const char* kHighlightSprite = "letter_highlight_disc";
constexpr const char* kCursorSprite = "tutorial_cursor_dot";

// Generated art is square; its size only matters where a sprite keeps its aspect.
constexpr float kSpriteSide = 256;

kiln::SpritePtr NamedSprite(const char* name) { return kiln::Sprite::Create(name, kSpriteSide, kSpriteSide); }


}  // namespace

void AlphabetTemplates::Register(kiln::PrefabRegistry& registry) {
  registry.Register(kCharacterPath, &BuildCharacter);
  registry.Register(kWheelPath, &BuildWheel);
}

void AlphabetTemplates::BuildCharacter(kiln::GameObject& root) {
  using State = GameAlphabetCharacterController::CharacterState;
  auto* rect = root.AddComponent<kiln::RectTransform>();
  rect->SetSizeDelta({kLetterSize, kLetterSize});
  // Highlight and label share this parent, so moving or scaling Content carries both while the
  // root rect keeps the letter's place in the wheel.
  auto* content = kiln::CreateStretchedUIObject("Content", rect);
  // Created before the label so that the amber disc lies behind the letter.
  auto* highlight = kiln::CreateStretchedUIObject("Highlight", content);
  auto* image = highlight->GetGameObject().AddComponent<kiln::Image>();
  image->SetSprite(NamedSprite(kHighlightSprite));
  image->SetColor(kSelectedColor);
  // Letters never take the pointer: the wheel's hit area behind them does.
  image->raycastTarget = false;
  auto* label = kiln::CreateStretchedUIObject("Label", content)->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->raycastTarget = false;
  label->SetFontSize(kLabelFontSize);
  label->SetColor(kLetterColor);
  label->SetAlignment(kiln::TextAlignment::Center);

  auto* letter = root.AddComponent<GameAlphabetCharacterController>();
  letter->contentPanel = content;
  letter->characterText = label;
  letter->backgroundImage = image;
  letter->rectTransform = rect;
  // make_shared runs for each letter built, so letters do not share these material objects, and
  // replacing or editing one letter's entry leaves the others alone.
  letter->labelStateMaterials = {
      {State::Default, std::make_shared<kiln::Material>("AlphabetLetterDefault")},
      {State::Selected, std::make_shared<kiln::Material>("AlphabetLetterSelected")},
      {State::Tutorial, std::make_shared<kiln::Material>("AlphabetLetterTutorial")},
  };
}

void AlphabetTemplates::BuildWheel(kiln::GameObject& root) {
  auto* rect = root.AddComponent<kiln::RectTransform>();
  rect->SetSizeDelta({kWheelSize, kWheelSize});

  auto* disc = kiln::CreateStretchedUIObject("Disc", rect)->GetGameObject().AddComponent<kiln::Image>();
  disc->SetSprite(NamedSprite(kDiscSprite));
  disc->SetColor(kDiscColor);
  disc->raycastTarget = false;

  auto* hitArea = kiln::CreateStretchedUIObject("HitArea", rect);
  // Fully transparent, yet needed: the image gives the pointer something to hit. The hit tester
  // goes on this same object, so both must stay together.
  hitArea->GetGameObject().AddComponent<kiln::Image>()->SetColor(kiln::Color::Clear());
  auto* hitTester = hitArea->GetGameObject().AddComponent<CombineCharacterController>();
  hitTester->rect = hitArea;
  hitTester->baseParent = rect;
  // Sector hits reach from the letters' circle almost to the disc's rim.
  hitTester->maxRadius = kHitRadius;

  auto* pathRect = kiln::CreateStretchedUIObject("PathLine", rect);
  auto* line = pathRect->GetGameObject().AddComponent<kiln::UILineRenderer>();
  line->raycastTarget = false;
  line->lineThickness = kPathLineThickness;
  line->SetColor(kPathColor);
  // Starts disabled, so a freshly built wheel shows no line until something enables it.
  line->SetEnabled(false);
  auto* pathLine = pathRect->GetGameObject().AddComponent<UIPathDrawer>();
  pathLine->lineRenderer = line;
  pathLine->rectTransform = pathRect;
  pathLine->baseParent = rect;

  auto* container = kiln::CreateUIObject("Characters", rect);
  // With no size, every anchor inside the container falls on one point, so a letter's offset alone
  // decides where it stands.
  container->SetSizeDelta({0, 0});

  auto* cursorRect = kiln::CreateUIObject("TutorialCursor", rect);
  cursorRect->SetSizeDelta({kCursorSize, kCursorSize});
  auto* cursorImage = cursorRect->GetGameObject().AddComponent<kiln::Image>();
  cursorImage->SetSprite(NamedSprite(kCursorSprite));
  cursorImage->SetColor(kCursorColor);
  cursorImage->raycastTarget = false;
  auto* trail = kiln::GameObject::Create("Trail", cursorRect)->AddComponent<kiln::ParticleSystem>();
  trail->main.startLifetime = 0.4f;
  // At 60 particles a second, each living 0.4 seconds, a steady trail holds about 24 at a time.
  trail->emission.rateOverTime = 60;
  auto* cursor = cursorRect->GetGameObject().AddComponent<TutorialCursor>();
  cursor->trail = trail;

  auto* curveObject = kiln::GameObject::Create("PathDrawer", rect);
  // Unlike UIPathDrawer above, PathDrawer is given no renderer pointer here; the LineRenderer just
  // sits on the same object and is added first.
  curveObject->AddComponent<kiln::LineRenderer>();
  auto* curve = curveObject->AddComponent<PathDrawer>();
  curve->color = kPathColor;

  auto* wheel = root.AddComponent<GameAlphabetController>();
  wheel->initCharacterVector = {0, kFirstLetterHeight};
  wheel->characterContainer = container;
  wheel->tutorialCursor = cursor;
  wheel->radialCharacterController_ = hitTester;
  wheel->uiPathDrawer = pathLine;
  wheel->pathDrawer = curve;
  // Called last, when the cursor already has its trail and the wheel holds all its pointers.
  cursor->Initialize();
}

}  // namespace Corvane::Screens::Game::Alphabet

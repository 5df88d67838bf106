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

constexpr float LabelFontSize = 76;
constexpr float PathLineThickness = 16;
constexpr float CursorSize = 80;
constexpr float HitRadius = 270;

// The wheel's look: white letters on a green disc a shade lighter than the game
// screen, a warm amber behind the letters being spelled and along the swipe, so the
// path reads at a glance. Sprite names with "disc"/"dot" draw round.
constexpr kiln::Color DiscColor{0.21f, 0.35f, 0.27f, 1};
constexpr kiln::Color LetterColor{1, 1, 1, 1};
constexpr kiln::Color SelectedColor{0.93f, 0.64f, 0.24f, 1};
constexpr kiln::Color PathColor{0.93f, 0.64f, 0.24f, 0.85f};
constexpr kiln::Color CursorColor{1, 1, 1, 0.55f};
constexpr const char* DiscSprite = "wheel_disc";
constexpr const char* HighlightSprite = "letter_highlight_disc";
constexpr const char* CursorSprite = "tutorial_cursor_dot";

// Generated art is square; its size only matters where a sprite keeps its aspect.
constexpr float SpriteSide = 256;

kiln::SpritePtr NamedSprite(const char* name) { return kiln::Sprite::Create(name, SpriteSide, SpriteSide); }


}  // namespace

void AlphabetTemplates::Register(kiln::PrefabRegistry& registry) {
  registry.Register(CharacterPath, &BuildCharacter);
  registry.Register(WheelPath, &BuildWheel);
}

void AlphabetTemplates::BuildCharacter(kiln::GameObject& root) {
  using State = GameAlphabetCharacterController::CharacterState;
  auto* rect = root.AddComponent<kiln::RectTransform>();
  rect->SetSizeDelta({LetterSize, LetterSize});
  auto* content = kiln::CreateStretchedUIObject("Content", rect);
  auto* highlight = kiln::CreateStretchedUIObject("Highlight", content);
  auto* image = highlight->GetGameObject().AddComponent<kiln::Image>();
  image->SetSprite(NamedSprite(HighlightSprite));
  image->SetColor(SelectedColor);
  // Letters never take the pointer: the wheel's hit area behind them does.
  image->raycastTarget = false;
  auto* label = kiln::CreateStretchedUIObject("Label", content)->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->raycastTarget = false;
  label->SetFontSize(LabelFontSize);
  label->SetColor(LetterColor);
  label->SetAlignment(kiln::TextAlignment::Center);

  auto* letter = root.AddComponent<GameAlphabetCharacterController>();
  letter->contentPanel = content;
  letter->characterText = label;
  letter->backgroundImage = image;
  letter->rectTransform = rect;
  letter->labelStateMaterials = {
      {State::Default, std::make_shared<kiln::Material>("AlphabetLetterDefault")},
      {State::Selected, std::make_shared<kiln::Material>("AlphabetLetterSelected")},
      {State::Tutorial, std::make_shared<kiln::Material>("AlphabetLetterTutorial")},
  };
}

void AlphabetTemplates::BuildWheel(kiln::GameObject& root) {
  auto* rect = root.AddComponent<kiln::RectTransform>();
  rect->SetSizeDelta({WheelSize, WheelSize});

  auto* disc = kiln::CreateStretchedUIObject("Disc", rect)->GetGameObject().AddComponent<kiln::Image>();
  disc->SetSprite(NamedSprite(DiscSprite));
  disc->SetColor(DiscColor);
  disc->raycastTarget = false;

  auto* hitArea = kiln::CreateStretchedUIObject("HitArea", rect);
  hitArea->GetGameObject().AddComponent<kiln::Image>()->SetColor(kiln::Color::Clear());
  auto* hitTester = hitArea->GetGameObject().AddComponent<CombineCharacterController>();
  hitTester->rect = hitArea;
  hitTester->baseParent = rect;
  // Sector hits reach from the letters' circle almost to the disc's rim.
  hitTester->maxRadius = HitRadius;

  auto* pathRect = kiln::CreateStretchedUIObject("PathLine", rect);
  auto* line = pathRect->GetGameObject().AddComponent<kiln::UILineRenderer>();
  line->raycastTarget = false;
  line->lineThickness = PathLineThickness;
  line->SetColor(PathColor);
  line->SetEnabled(false);
  auto* pathLine = pathRect->GetGameObject().AddComponent<UIPathDrawer>();
  pathLine->lineRenderer = line;
  pathLine->rectTransform = pathRect;
  pathLine->baseParent = rect;

  auto* container = kiln::CreateUIObject("Characters", rect);
  container->SetSizeDelta({0, 0});

  auto* cursorRect = kiln::CreateUIObject("TutorialCursor", rect);
  cursorRect->SetSizeDelta({CursorSize, CursorSize});
  auto* cursorImage = cursorRect->GetGameObject().AddComponent<kiln::Image>();
  cursorImage->SetSprite(NamedSprite(CursorSprite));
  cursorImage->SetColor(CursorColor);
  cursorImage->raycastTarget = false;
  auto* trail = kiln::GameObject::Create("Trail", cursorRect)->AddComponent<kiln::ParticleSystem>();
  trail->main.startLifetime = 0.4f;
  trail->emission.rateOverTime = 60;
  auto* cursor = cursorRect->GetGameObject().AddComponent<TutorialCursor>();
  cursor->trail = trail;

  auto* curveObject = kiln::GameObject::Create("PathDrawer", rect);
  curveObject->AddComponent<kiln::LineRenderer>();
  auto* curve = curveObject->AddComponent<PathDrawer>();
  curve->color = PathColor;

  auto* wheel = root.AddComponent<GameAlphabetController>();
  wheel->initCharacterVector = {0, FirstLetterHeight};
  wheel->characterContainer = container;
  wheel->tutorialCursor = cursor;
  wheel->_radialCharacterController = hitTester;
  wheel->uiPathDrawer = pathLine;
  wheel->pathDrawer = curve;
  cursor->Initialize();
}

}  // namespace Corvane::Screens::Game::Alphabet

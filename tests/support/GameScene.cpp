/*
 * Builds common scene parts by creating engine objects and attaching their components, and
 * releases the state that would otherwise carry over from one engine to the next. The helpers keep
 * no pointers of their own; AddDialogs and AddCanvas hand theirs to the caller.
 */
#include "support/GameScene.h"

#include <memory>

#include "data/ActualLanguageProvider.h"
#include "data/LevelInfo.h"
#include "data/LevelsCache.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SingletonCollector.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/Localization.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/dialogs/DialogsManager.h"

namespace testing_support {

// Runs after a test as well as before a new game screen scene is built, so it must also work when
// little or nothing has been created yet.
void GameScene::ReleaseSharedState() {
  Corvane::Models::Data::Settings::GameSettings::ReleaseInstance();
  Corvane::Utils::Singletons::SingletonCollector::ReleaseAllSingletons();
  Corvane::Models::Data::LevelsCache::ReleaseCache();
}

void GameScene::AddLocalization(const std::string& language) {
  // The localization first: the settings registry learns the languages from it.
  kiln::GameObject::Create("Localization")
      ->AddComponent<Extensions::Localization::Localization>(
          Extensions::Localization::LanguageSettings::Load(),
          std::make_shared<Corvane::Models::Data::ActualLanguageProvider>());
  Corvane::Models::Data::Settings::PlayerSystemSettings::SetLocalName(language);
}

void GameScene::AddEventSystem() { kiln::GameObject::Create("EventSystem")->AddComponent<kiln::EventSystem>(); }

Corvane::Dialogs::DialogsManager* GameScene::AddDialogs(kiln::Engine& engine) {
  Corvane::Dialogs::DialogTemplates::Register(engine.Prefabs());
  // Scene values go in before the manager wakes up.
  auto* object = kiln::GameObject::Create("Dialogs");
  // Activation wakes the manager, so the object stays inactive until the pool items are assigned;
  // otherwise it would wake with an empty list.
  object->SetActive(false);
  auto* dialogs = object->AddComponent<Corvane::Dialogs::DialogsManager>();
  dialogs->dialogsPoolItems = Corvane::Dialogs::DialogTemplates::All();
  object->SetActive(true);
  return dialogs;
}

kiln::Canvas* GameScene::AddCanvas(const std::string& name, bool scaled) {
  auto* rt = kiln::CreateUIObject(name);
  auto* canvas = rt->GetGameObject().AddComponent<kiln::Canvas>();
  if (scaled) rt->GetGameObject().AddComponent<kiln::CanvasScaler>();
  // Lets pointer events hit the canvas, which also needs the object made by AddEventSystem.
  rt->GetGameObject().AddComponent<kiln::GraphicRaycaster>();
  // Fitting comes last, when the optional scaler is already attached.
  canvas->FitToScreen();
  return canvas;
}

}  // namespace testing_support

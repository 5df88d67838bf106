// One headless frame with the main screen showing its main menu: the per-frame cost
// of the pager, the navigation bar, the main menu and the UI they stand on.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "shell/mainscreen/MainScreenController.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/mainscreen/MainScreenTemplate.h"

namespace {

void BM_MainMenuFrame(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  kiln::Engine engine;
  kiln::Screen::Set(1080, 1920, 0);
  kiln::GameObject::Create("EventSystem")->AddComponent<kiln::EventSystem>();
  Corvane::Dialogs::DialogTemplates::Register(engine.Prefabs());
  auto* dialogsObject = kiln::GameObject::Create("Dialogs");
  dialogsObject->SetActive(false);
  dialogsObject->AddComponent<Corvane::Dialogs::DialogsManager>()->dialogsPoolItems =
      Corvane::Dialogs::DialogTemplates::All();
  dialogsObject->SetActive(true);

  auto* rt = kiln::CreateUIObject("GameCanvas");
  auto* canvas = rt->GetGameObject().AddComponent<kiln::Canvas>();
  rt->GetGameObject().AddComponent<kiln::CanvasScaler>();
  rt->GetGameObject().AddComponent<kiln::GraphicRaycaster>();
  canvas->FitToScreen();
  kiln::Prefab& prefab = engine.Prefabs().Register(Corvane::Views::MainScreen::MainScreenTemplate::Path,
                                                   Corvane::Views::MainScreen::MainScreenTemplate::Build);
  auto* screen = kiln::Instantiate(prefab, &canvas->GetTransform(), true)
                     ->GetComponent<Corvane::Screens::Main::MainScreenController>();
  engine.RunFrames(1);
  screen->Open();
  screen->BeforeShow();
  screen->ShowScreen(Corvane::Screens::MainScreenPanel::MainMenu, false);
  screen->Show();
  engine.RunFrames(120);
  for (auto _ : state) engine.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

#pragma once
// A headless scene with the tutorials' canvas (the controller, its pool and part
// templates, the fixed message places) on a 1080 x 1920 screen, the localization and
// the dialogs; the controller is switched on as the router does at game start.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorials/TutorialBlockScreen.h"
#include "game/tutorials/TutorialSetting.h"
#include "game/tutorials/TutorialTemplates.h"
#include "game/tutorials/TutorialsController.h"
#include "support/EngineFixture.h"
#include "support/GameScene.h"

namespace tutorials_testing {

using Corvane::Tutorials::CombineType;
using Corvane::Tutorials::TutorialSetting;
using Corvane::Tutorials::TutorialsController;
using Corvane::Tutorials::TutorialType;

// A setting whose type the test chooses.
class TestSetting : public TutorialSetting {
 public:
  TutorialType type = TutorialType::None;
  TutorialType GetTutorialType() const override { return type; }
};

class TutorialsTest : public testing_support::EngineTest {
 protected:
  TutorialsTest() {
    kiln::Screen::Set(1080, 1920, 0);
    testing_support::GameScene::AddLocalization("en");
    testing_support::GameScene::AddEventSystem();
    testing_support::GameScene::AddDialogs(engine);
    canvas = testing_support::GameScene::AddCanvas("TutorialsCanvas", false);
    controller = Corvane::Tutorials::TutorialTemplates::Build(canvas->GetGameObject());
    controller->SetEnabled(true);
    screenRect = kiln::GetRectTransform(canvas->GetGameObject());
  }
  ~TutorialsTest() override { testing_support::GameScene::ReleaseSharedState(); }

  // A setting on its own object under the screen, enabled once its values are set.
  template <class Setting = TestSetting>
  Setting* Add(TutorialType type, int priority = 0, std::vector<CombineType> combines = {CombineType::Background,
                                                                                           CombineType::Message}) {
    auto* rect = kiln::CreateAnchoredUIObject("Setting" + std::to_string(next_++), screenRect, {0.5f, 0.5f}, {100, 100});
    rect->GetGameObject().SetActive(false);
    auto* setting = rect->GetGameObject().template AddComponent<Setting>();
    if constexpr (requires { setting->type; }) setting->type = type;
    setting->priority = priority;
    setting->combines = std::move(combines);
    return setting;
  }
  template <class Setting>
  static Setting* Enable(Setting* setting) {
    setting->GetGameObject().SetActive(true);
    return setting;
  }

  kiln::Canvas* canvas = nullptr;
  kiln::RectTransform* screenRect = nullptr;
  TutorialsController* controller = nullptr;

 private:
  int next_ = 0;
};

}  // namespace tutorials_testing

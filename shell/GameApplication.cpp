#include "shell/GameApplication.h"

#include <memory>
#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/PlayerLifeTimeAnalytics.h"
#include "commerce/ads/AdsManager.h"
#include "data/ActualLanguageProvider.h"
#include "data/FirebaseManager.h"
#include "data/RemoteConfigManager.h"
#include "data/settings/GameSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TypeName.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "foundation/PlayerIdleChecker.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/Localization.h"
#include "game/GameScreenTemplate.h"
#include "game/tutorials/TutorialTemplates.h"
#include "foundation/jobs/JobManager.h"
#include "foundation/uiconstructor/UIElementsTemplates.h"
#include "shell/audio/AudioCatalogue.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/mainscreen/MainScreenTemplate.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/scenes/AppInitializeController.h"
#include "shell/scenes/GameSceneController.h"
#include "shell/scenes/IntroSceneController.h"
#include "shell/scenes/KilnServicesInitializer.h"
#include "shell/scenes/SystemListener.h"
#include "shell/screens/ScreensRouter.h"
#include "sdk/analytics/AppMetrica.h"

namespace Corvane::GameApplication {

namespace {

using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Modules::FirebaseServices::FirebaseManager;
using Corvane::Modules::FirebaseServices::RemoteConfigManager;

constexpr const char* kMainScreenTemplate = Corvane::Views::MainScreen::MainScreenTemplate::Path;
constexpr const char* kGameScreenTemplate = Corvane::Screens::Game::GameScreenTemplate::Path;

kiln::RectTransform* StretchedChild(const std::string& name, kiln::GameObject& parent) {
  return kiln::CreateStretchedUIObject(name, &parent.GetTransform());
}

// A screen-covering canvas root of a scene.
kiln::GameObject& CanvasRoot(kiln::Scene& scene, const std::string& name, int sortingOrder) {
  kiln::GameObject* root = scene.CreateObject(name);
  kiln::StretchToParent(*root->AddComponent<kiln::RectTransform>());
  root->AddComponent<kiln::Canvas>()->sortingOrder = sortingOrder;
  // The layouts are made for a 1080 x 1920 portrait screen; other screens scale it.
  auto* scaler = root->AddComponent<kiln::CanvasScaler>();
  scaler->uiScaleMode = kiln::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0.5f;
  root->AddComponent<kiln::GraphicRaycaster>();
  return *root;
}

// The services that outlive the intro scene: the localization, the services object
// with its remote configuration, the engine's online services and the device settings.
void BuildServices(kiln::Scene& scene) {
  kiln::GameObject* services = scene.CreateObject("Services");
  services->AddComponent<Extensions::Localization::Localization>(
      Extensions::Localization::LanguageSettings::Load(),
      std::make_shared<Corvane::Models::Data::ActualLanguageProvider>());
  auto* remote = services->AddComponent<RemoteConfigManager>();
  auto* firebase = services->AddComponent<FirebaseManager>();
  firebase->remoteConfigManager = remote;
  firebase->dontDestroyOnLoad = true;
  // Nothing here may reach a service through Instance: the objects are not awake yet,
  // so it would make a second one.
  services->AddComponent<Corvane::Scenes::KilnServicesInitializer>();
  services->AddComponent<Corvane::Scenes::AppInitializeController>();
}

// A service reached through Instance, on its own object kept across loads: made here,
// it is never made on demand in whichever scene happens to be active (the intro's
// unload would take it along), and a duplicate would destroy only its own object.
template <class Service>
void KeptService(kiln::Scene& scene) {
  kiln::GameObject* object = scene.CreateObject(kiln::FullTypeName<Service>());
  object->AddComponent<Service>()->dontDestroyOnLoad = true;
}

void BuildIntroScene(kiln::Scene& scene) {
  BuildServices(scene);
  KeptService<Corvane::Utils::Jobs::JobManager>(scene);
  KeptService<Corvane::Modules::Analytics::AnalyticsController>(scene);
  KeptService<Corvane::Modules::Ads::AdsManager>(scene);
  KeptService<Corvane::Scenes::SystemListener>(scene);
  kiln::GameObject& canvas = CanvasRoot(scene, "IntroCanvas", 100);
  auto* splash = StretchedChild("Splash", canvas);
  splash->GetGameObject().AddComponent<kiln::Image>()->SetColor({0.09f, 0.16f, 0.12f, 1});
  auto* splashGroup = splash->GetGameObject().AddComponent<kiln::CanvasGroup>();

  kiln::RectTransform* bar = kiln::CreateUIObject("Progressbar", &splash->GetGameObject().GetTransform());
  bar->SetAnchorMin({0.15f, 0.1f});
  bar->SetAnchorMax({0.85f, 0.1f});
  bar->SetSizeDelta({0, 24});
  // A dim track with an amber fill, the percentage centred above it.
  bar->GetGameObject().AddComponent<kiln::Image>()->SetColor({1, 1, 1, 0.12f});
  auto* slider = bar->GetGameObject().AddComponent<kiln::Slider>();
  slider->interactable = false;
  auto* fill = StretchedChild("Fill", bar->GetGameObject());
  fill->GetGameObject().AddComponent<kiln::Image>()->SetColor({0.96f, 0.7f, 0.26f, 1});
  slider->fillRect = fill;
  kiln::RectTransform* label = kiln::CreateUIObject("ProgressValue", &splash->GetGameObject().GetTransform());
  label->SetAnchorMin({0.5f, 0.14f});
  label->SetAnchorMax({0.5f, 0.14f});
  label->SetSizeDelta({300, 60});
  auto* text = label->GetGameObject().AddComponent<kiln::RichTextLabel>();
  text->SetAlignment(kiln::TextAlignment::Center);
  text->SetColor({0.93f, 0.9f, 0.8f, 1});

  auto* controller = canvas.AddComponent<Corvane::Scenes::IntroSceneController>();
  controller->progressbar = slider;
  controller->progressValueText = text;
  controller->splashScreen = splashGroup;
}

void BuildGameScene(kiln::Scene& scene) {
  Corvane::Audio::AudioCatalogue::Build(*scene.CreateObject("AudioController"));
  Corvane::Screens::Game::GameScreenTemplate::BuildCharactersPool(scene);
  // Routes the pointer to the screens, the wheel and the dialogs.
  scene.CreateObject("EventSystem")->AddComponent<kiln::EventSystem>();
  scene.CreateObject("LifeTimeAnalytics")->AddComponent<Corvane::Modules::Analytics::PlayerLifeTimeAnalytics>();

  kiln::GameObject& canvas = CanvasRoot(scene, "GameCanvas", 0);
  auto* router = StretchedChild("Screens", canvas)->GetGameObject().AddComponent<Corvane::Screens::ScreensRouter>();
  auto& prefabs = kiln::Engine::Current().Prefabs();
  router->screenTemplates = {prefabs.Load(kMainScreenTemplate), prefabs.Load(kGameScreenTemplate)};

  // Catches every touch of the scene to tell idle time.
  StretchedChild("IdleChecker", canvas)->GetGameObject().AddComponent<com::qvx::Utils::PlayerIdleChecker>();

  kiln::GameObject& dialogsCanvas = CanvasRoot(scene, "DialogsCanvas", 50);
  auto* dialogs = dialogsCanvas.AddComponent<Corvane::Dialogs::DialogsManager>();
  dialogs->dialogsPoolItems = Corvane::Dialogs::DialogTemplates::All();

  // Above the dialogs: some tutorials show over an open dialog.
  Corvane::Tutorials::TutorialTemplates::Build(CanvasRoot(scene, "TutorialsCanvas", 60));

  kiln::GameObject& loadingCanvas = CanvasRoot(scene, "LoadingCanvas", 90);
  auto* loading = StretchedChild("LoadingScreen", loadingCanvas);
  loading->GetGameObject().AddComponent<kiln::Image>()->SetColor({0.09f, 0.16f, 0.12f, 1});
  auto* loadingGroup = loading->GetGameObject().AddComponent<kiln::CanvasGroup>();
  auto* controller = loadingCanvas.AddComponent<Corvane::Scenes::GameSceneController>();
  controller->loadingScreen = loadingGroup;
}

}  // namespace

void RegisterGame(kiln::Engine& engine) {
  engine.Prefabs().Register(kMainScreenTemplate, Corvane::Views::MainScreen::MainScreenTemplate::Build);
  Corvane::Screens::Game::GameScreenTemplate::Register(engine.Prefabs());
  Corvane::Dialogs::DialogTemplates::Register(engine.Prefabs());
  Corvane::Tutorials::TutorialTemplates::Register(engine.Prefabs());
  Corvane::Modules::UIConstructor::UIElementsTemplates::Register(engine.Prefabs());
  engine.Scenes().Register(kIntroSceneName, BuildIntroScene);
  engine.Scenes().Register(kGameSceneName, BuildGameScene);
}

void StartGame(kiln::Engine& engine) {
  // The analytics SDK answers the controller's device-id request once it is active.
  Io::AppMetrica::AppMetrica::Activate();
  engine.Scenes().LoadScene(kIntroSceneName);
  // The registry is made once the services object is awake (it looks the object up),
  // and before its first frame starts the synchronisation: every key the registry
  // layers gets an empty default, so the built-in layers apply until the remote
  // configuration names a value.
  auto* remote = FirebaseManager::Instance()->RemoteConfigManager();
  GameSettings& settings = GameSettings::Instance();
  if (!remote) return;
  for (auto* entry : settings.SettingsList())
    if (auto* config = dynamic_cast<Corvane::Models::Data::Settings::Base::BaseRemoteConfigSettings*>(entry)) {
      Corvane::Models::Data::Settings::Base::RemoteConfigSetting key;
      if (config->GetRemoteConfigSetting(key)) remote->defaults_[key.KeyRemoteConfig] = "";
    }
  for (auto& [code, locale] : settings.LevelsSettings.Locales) remote->defaults_[locale->KeyRemoteConfig()] = "";
}

}  // namespace Corvane::GameApplication

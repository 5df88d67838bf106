#pragma once
// The game scene: when created it has the screen router queue the screens on the
// "kLoadingGameScene" list; when started it runs the run's one-time start step
// (session count, reports, dictionary-version resets, notifications, cloud read),
// unloads the intro scene as the list's last job, and once the list has run out it
// fades its loading panel and hands over to the screen router. A back key that no
// dialog took goes to the current screen.
#include <string>

#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/scenes/BaseSceneController.h"

namespace Corvane::Scenes {

class GameSceneController : public BaseSceneController {
 public:
  // Prefix of the per-language preference of the dictionary version last applied.

  // Scene field: covers the scene while it is being built.
  kiln::Ref<kiln::CanvasGroup> loadingScreen;

  // For each built-in dictionary version that differs from the stored one: resets the
  // simple and daily levels that have no saved record, then stores the version.
  void UpdateDictionaries();
  void UpdateNotifications();
  kiln::Routine UnloadIntroScene();
  void GameScreenLoaded(const std::string& listName);
  void ShowScreen();

  static int GetCurrentDictionaryVersion(const std::string& locale);
  // Writes and flushes the preference store.
  static void SetCurrentDictionaryVersion(const std::string& locale, int dictionaryVersion);

 protected:
  void Awake() override;
  void Start() override;
  void OnCloseScene() override;
};

}  // namespace Corvane::Scenes

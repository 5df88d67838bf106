/*
 * Sets up the dialog scene that the dialog tests share and turns manager events and sound requests
 * into text logs. Set-up registers the scene, loads it, waits for the queued loading jobs and only
 * then subscribes to the manager, so the logs start empty in each test. Tests then open and close
 * dialogs through the manager, advance time with the frame helper and compare the logged names.
 */
#pragma once
// A game scene with the dialog manager over the real dialog templates, prefilled
// through the loading list as the game scene does, and a recorder wired to the
// manager's four events.
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/BaseRaycaster.h"
#include "foundation/jobs/JobManager.h"
#include "shell/audio/AudioController.h"
#include "shell/audio/BaseAudioActionController.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/dialogs/DialogsManager.h"
#include "support/EngineFixture.h"

namespace dialogs_testing {

using Corvane::Dialogs::BaseDialogController;
using Corvane::Dialogs::DialogsManager;
using Corvane::Dialogs::DialogType;

// Notes the sound it is asked to play.
class RecordingSound : public Corvane::Audio::BaseAudioActionController {
 public:
  // May be left unset. Calling an empty std::function throws, so Play checks it first.
  std::function<void(std::string)> note;
  void Play(int) override {
    if (note) note("sound:" + kiln::EnumName(audioActionType));
  }
};

class DialogsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine.Scenes().Register("Dialogs", [this](kiln::Scene& scene) {
      // This local manager hides the fixture member of the same name, which is filled in after the
      // scene has loaded.
      auto* manager = scene.CreateObject("DialogsManager")->AddComponent<DialogsManager>();
      manager->dialogsPoolItems = Corvane::Dialogs::DialogTemplates::All();
      auto* audio = scene.CreateObject("Audio")->AddComponent<Corvane::Audio::AudioController>();
      using Corvane::Audio::AudioActionType;
      // Only these three action types have a recording controller, so requests for other sounds do
      // not appear in the log.
      for (AudioActionType sound : {AudioActionType::Close, AudioActionType::NotificationWithIconShow,
                                    AudioActionType::NotificationWithIconHide}) {
        auto* action = kiln::GameObject::Create(kiln::EnumName(sound), &audio->GetTransform())
                           ->AddComponent<RecordingSound>();
        action->audioActionType = sound;
        action->note = [this](std::string s) { sounds(std::move(s)); };
        audio->actionAudioSources.emplace_back(action);
      }
    });
    engine.Scenes().LoadScene("Dialogs", kiln::LoadSceneMode::Additive);
    // Read after the load, because the scene's callback is what creates the manager.
    manager = DialogsManager::Instance();
    auto* jobs = Corvane::Utils::Jobs::JobManager::Instance();
    // Waits until the loading list is empty, so dialogs come from a prefilled pool. The limit of
    // 200 frames keeps a job that never ends from hanging the run.
    for (int i = 0; i < 200 && jobs->QueuedCount(Corvane::Utils::Jobs::JobListsNames::kLoadingGameScene) > 0; ++i)
      Frames(1);
    subscriptions += manager->OnDialogOpenStart.Add([this](BaseDialogController* d) { Note("OnDialogOpenStart", d); });
    subscriptions += manager->OnDialogOpen.Add([this](BaseDialogController* d) { Note("OnDialogOpen", d); });
    subscriptions += manager->OnDialogCloseStart.Add([this](BaseDialogController* d) { Note("OnDialogCloseStart", d); });
    subscriptions += manager->OnDialogClose.Add([this](BaseDialogController* d) { Note("OnDialogClose", d); });
  }

  // Records the dialog's own four events as well, for this showing.
  void Follow(BaseDialogController* d) {
    // To catch OnOpenStart this has to be called from the initialize callback of ShowDialog, as
    // that event is raised before ShowDialog returns. The subscriptions end when the dialog is
    // released, so each showing needs its own call.
    d->KeepUntilReleased(d->OnOpenStart.Add([this](BaseDialogController* x) { Note("OnOpenStart", x); }));
    d->KeepUntilReleased(d->OnOpen.Add([this](BaseDialogController* x) { Note("OnOpen", x); }));
    d->KeepUntilReleased(d->OnCloseStart.Add([this](BaseDialogController* x) { Note("OnCloseStart", x); }));
    d->KeepUntilReleased(d->OnClose.Add([this](BaseDialogController* x) { Note("OnClose", x); }));
  }

  void Note(const std::string& what, BaseDialogController* d) {
    // Entries read "event:type", for example "OnOpen:Exit". Two dialogs of one type cannot be told
    // apart in the log.
    calls(what + ":" + kiln::EnumName(d->GetDialogType()));
  }

  // A dialog with no raycaster counts as untouchable.
  static bool Touchable(BaseDialogController* d) { return d->Raycaster() && d->Raycaster()->Enabled(); }

  // Runs frames until `seconds` of game time have passed.
  void RunFor(float seconds) {
    // Counts in steps of 1/60 s and always runs whole frames, so 0.35 s is 21 frames. The small
    // margin stops rounding in the sum from adding a frame when the time is an exact multiple.
    // Zero or less runs none.
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60.0f) Frames(1);
  }

  DialogsManager* manager = nullptr;
  testing_support::Recorder calls;
  // The sounds asked for, in order.
  testing_support::Recorder sounds;
  // Declared after the recorders, so the callbacks that write to them are dropped first.
  kiln::SubscriptionBag subscriptions;
};

}  // namespace dialogs_testing

/*
 * Keeps the level number in the button's title in step with language and progress, and turns a tap
 * into the switch to the game screen. Language changes, synchronizer updates and applied cloud
 * saves all lead to the UpdateViews overload without arguments, which reads the unlocked level
 * afresh, so no level is stored here. For a level-complete event, SetupViewState puts the previous
 * number back and UpdateViewState returns the sequence that brings in the new one.
 */
#include "shell/mainscreen/PlayGameButton.h"

#include "commerce/ads/AdConst.h"
#include "commerce/ads/AdsManager.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/tween/Tweening.h"
#include "foundation/localization/Localization.h"
#include "game/tutorials/TutorialsController.h"
#include "meta/mainmenu/LevelCompleteMainMenuGameEvent.h"
#include "online/CloudSaveManager.h"
#include "online/GameStateDataSynchronizer.h"
#include "shell/audio/AudioController.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Views::MainScreen::MainMenu {

using Corvane::Audio::AudioActionType;
using Corvane::Audio::AudioController;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Screens::ScreensRouter;

namespace {
// Null when there is no localization instance, so callers check the result before using it.
Extensions::Localization::ILocalizationController* Localizer() {
  auto* localization = Extensions::Localization::Localization::Instance();
  return localization ? localization->Controller() : nullptr;
}
}  // namespace

void PlayGameButton::Awake() {
  if (!button.Get()) button = GetComponent<kiln::Button>();
  if (kiln::Button* b = button.Get()) clickSubscription_ = b->OnClick.Add([this] { OnClick(); });
}

// The language subscription is made once and OnDisable leaves it in place, unlike the two made in
// OnEnable.
void PlayGameButton::Start() {
  UpdateViews();
  if (auto* controller = Localizer()) languageChange_ = controller->AddOnLanguageChange([this] { UpdateViews(); });
}

void PlayGameButton::OnEnable() {
  Corvane::Tutorials::TutorialsController::Instance()->SetEvent(Corvane::Tutorials::TutorialType::PlayButton);
  gameStateUpdate_ = Corvane::Modules::Online::GameStateDataSynchronizer::Instance()->GameStateUpdate.Add(
      [this] { UpdateViews(); });
  cloudSaveApply_ =
      Corvane::Modules::CloudSave::CloudSaveManager::Instance().OnCloudSaveApply.Add([this] { UpdateViews(); });
}

void PlayGameButton::OnDisable() {
  gameStateUpdate_.Reset();
  cloudSaveApply_.Reset();
}

// Both animations use track 0 without looping, so a newly started one takes over from the one
// before.
void PlayGameButton::PlaySkeleton(const char* animation) {
  if (kiln::SkeletonGraphic* skeleton = skeletonGraphic_.Get()) skeleton->GetAnimationState().SetAnimation(0, animation, false);
}

void PlayGameButton::OnPointerDown(kiln::PointerEventData&) { OnDown(); }

void PlayGameButton::OnDown() { PlaySkeleton(kClickAnimation); }

void PlayGameButton::OnClick() {
  // A tap that arrives after the screen has already changed ends here, before any sound or
  // seeding.
  if (ScreensRouter::Instance()->CurrentScreen().Value() != Corvane::Screens::Screen::Main) return;
  AudioController* audio = AudioController::Instance();
  audio->PlayAudioAction(AudioActionType::PlayClick);
  // The seed has to be set before ShowGameScreen, so that it is in place when the game screen
  // opens.
  if (Corvane::Models::Data::Settings::GameSettings::Instance().SystemSettings.IsCheatPanelEnabled) DebugCheckRandomSeed();
  // When the router refuses, the music, the click event and the ad are all skipped; only the click
  // sound has played.
  if (!ScreensRouter::Instance()->ShowGameScreen(nullptr, true)) return;
  audio->TransitBackgroundMusic(AudioController::ScreenTransitionType::MainToGame);
  EventClick.Raise();
  auto* ads = Corvane::Modules::Ads::AdsManager::Instance();
  if (auto* interstitial = ads->Interstitial())
    interstitial->Show(ads->GetPlacement(Corvane::Modules::Ads::AdConst::kFullscreenStartLevel));
}

void PlayGameButton::DebugCheckRandomSeed() {
  // Written by the cheat panel: the seed of the engine's random generator for the next level.
  const char* key = Corvane::Models::Data::PlayerPrefsKeys::kDebugRandomSeedBeforePlaying;
  // The preference stays stored, so each later tap seeds the same value again. A negative number
  // wraps in the cast: -1 becomes 4294967295.
  if (kiln::PlayerPrefs::HasKey(key)) kiln::Random::Seed(static_cast<uint32_t>(kiln::PlayerPrefs::GetInt(key)));
}

void PlayGameButton::UpdateViews(int levelId) {
  kiln::RichTextLabel* label = titleText.Get();
  auto* controller = Localizer();
  if (!label || !controller) return;
  // Level ids count from zero: id 4 is shown as level 5.
  label->SetText(controller->GetFormatted(kTitleKey, {levelId + 1}));
}

void PlayGameButton::UpdateViews() { UpdateViews(PlayerGameProgress::Instance().UnlockedLevelId()); }

void PlayGameButton::SetupViewState(const GameEvents::BaseMainMenuGameEvent& gameEvent) {
  if (auto* levelComplete = dynamic_cast<const GameEvents::LevelCompleteMainMenuGameEvent*>(&gameEvent))
    UpdateViews(levelComplete->PreviouslyLevel);
}

kiln::Tween PlayGameButton::UpdateViewState(const GameEvents::BaseMainMenuGameEvent& gameEvent) {
  if (gameEvent.GameEvent() != GameEvents::GameEvent::LevelComplete) return {};
  // The callbacks hold a Ref and check it on each run, because the button may be destroyed while
  // the sequence is still playing.
  kiln::Ref<PlayGameButton> self = this;
  auto showUnlocked = [self] {
    if (PlayGameButton* playButton = self.Get()) playButton->UpdateViews();
  };
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.AppendCallback([self] {
    PlayGameButton* playButton = self.Get();
    if (!playButton) return;
    AudioController::Instance()->PlayAudioAction(AudioActionType::StarBoxEventPlayButton);
    playButton->PlaySkeleton(kLevelCompleteAnimation);
  });
  sequence.AppendInterval(kLevelCompleteTitleTime);
  sequence.AppendCallback(showUnlocked);
  // The rest of the running time: 0.8 - 0.3 leaves 0.5 s after the title changes.
  sequence.AppendInterval(kLevelCompleteDuration - kLevelCompleteTitleTime);
  // A kill at 0.1 s, say, comes before the title callback and would otherwise leave the previous
  // number showing. Running it a second time only sets the title from the current progress again.
  sequence.OnKill(showUnlocked);
  return sequence;
}

}  // namespace Corvane::Views::MainScreen::MainMenu

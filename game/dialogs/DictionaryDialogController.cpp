/*
 * Fills a pooled list of word rows from the player's progress and ties the open and close
 * callbacks to the completion of skeleton animations. Awake makes the rows, and
 * OnInitializePoolItem refills them and clears leftover tracks and listeners before the show
 * animation subscribes. The same field, animationComplete_, holds the listener for showing and
 * later the one for closing.
 */
#include "game/dialogs/DictionaryDialogController.h"

#include <algorithm>
#include <string>

#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Dialogs {

using Corvane::Audio::AudioActionType;

namespace {
// Stays silent when there is no audio controller, so the dialog can open and close without one.
void Play(AudioActionType sound) {
  using Corvane::Audio::AudioController;
  if (!AudioController::IsNull()) AudioController::Instance()->PlayAudioAction(sound);
}
}  // namespace

int DictionaryDialogController::RowsCount() {
  const int setting = Corvane::Models::Data::Settings::GameSettings::Instance().GamePlaySettings.GameDictionaryMaxWordsCount;
  // A setting of 800 gives 500 rows and one of -5 gives none. Fill calls this too, so a setting
  // out of range is logged on each opening as well as at creation.
  const int rows = std::clamp(setting, 0, kMaxRows);
  if (rows != setting)
    kiln::Log::Warning("[DictionaryDialogController] GameDictionaryMaxWordsCount " + std::to_string(setting) + " held to " +
                       std::to_string(rows));
  return rows;
}

void DictionaryDialogController::Awake() {
  BaseDialogController::Awake();
  kiln::Transform* content = wordsListContent.Get();
  // Without a parent or a row template the list stays empty, and Fill then only switches the info
  // panel.
  if (!content || !dictionaryWordViewTemplate) return;
  const int rows = RowsCount();
  for (int i = 0; i < rows; ++i) {
    kiln::GameObject* row = kiln::Instantiate(*dictionaryWordViewTemplate, content);
    if (auto* view = row->GetComponent<DictionaryWordView>()) dictionaryWordViews_.emplace_back(view);
  }
}

kiln::AnimationState* DictionaryDialogController::SkeletonState() const {
  kiln::SkeletonGraphic* skeleton = backgroundSkeletonGraphic.Get();
  return skeleton ? &skeleton->GetAnimationState() : nullptr;
}

void DictionaryDialogController::OnInitializePoolItem() {
  animationComplete_.Reset();
  if (kiln::AnimationState* state = SkeletonState()) {
    state->ClearTracks();
    state->ClearListeners();
  }
  Fill();
}

void DictionaryDialogController::Fill() {
  const std::vector<std::string> words = Corvane::Models::Data::PlayerGameProgress::Instance().GameDictionary();
  if (kiln::GameObject* info = infoMessage.Get()) info->SetActive(words.empty());
  // The setting is read afresh here and rows without a view were not kept in Awake, so the two
  // counts can differ; the smaller one keeps the index within the list.
  const size_t rows = std::min(static_cast<size_t>(RowsCount()), dictionaryWordViews_.size());
  for (size_t i = 0; i < rows; ++i) {
    DictionaryWordView* view = dictionaryWordViews_[i].Get();
    if (!view) continue;
    // With 3 words and 500 rows, rows 0 to 2 are filled and shown and rows 3 to 499 are switched
    // off, which hides words left from an earlier opening.
    const bool shown = i < words.size();
    view->GetGameObject().SetActive(shown);
    if (shown) view->InitializeView(words[i]);
  }
}

void DictionaryDialogController::OnReleasePoolItem() {
  animationComplete_.Reset();
  if (kiln::AnimationState* state = SkeletonState()) state->ClearListeners();
}

void DictionaryDialogController::OnShowDialog() {
  Play(AudioActionType::DialogDictionaryOpen);
}

void DictionaryDialogController::OnDialogCloseStart() {
  Play(AudioActionType::DialogDictionaryClose);
}

kiln::Sequence DictionaryDialogController::PlayShowDialogAnimation(DialogCallback onShowComplete) {
  kiln::AnimationState* state = SkeletonState();
  if (!state) return BaseDialogController::PlayShowDialogAnimation(std::move(onShowComplete));
  // The base gets no callback, because the skeleton's listener below reports the opening and it
  // should be reported from one place.
  kiln::Sequence sequence = BaseDialogController::PlayShowDialogAnimation(nullptr);
  kiln::Ref<DictionaryDialogController> self = this;
  animationComplete_ = state->Complete.Add([self, onShowComplete](kiln::TrackEntry& entry) {
    DictionaryDialogController* dialog = self.Get();
    // The name check keeps the end of another animation from counting as the opening.
    if (dialog && entry.AnimationName() == ShowAnimation && onShowComplete) onShowComplete(dialog);
  });
  state->SetAnimation(0, ShowAnimation, false);
  state->Update(0);
  return sequence;
}

// Works like the show: without a skeleton the base class handles the callback, with one the end of
// "hide" does. The returned sequence is the base's own and does not report the close itself.
kiln::Sequence DictionaryDialogController::PlayCloseDialogAnimation(std::function<void()> onCloseComplete) {
  kiln::AnimationState* state = SkeletonState();
  if (!state) return BaseDialogController::PlayCloseDialogAnimation(std::move(onCloseComplete));
  kiln::Sequence sequence = BaseDialogController::PlayCloseDialogAnimation(nullptr);
  state->SetAnimation(0, kHideAnimation, false);
  animationComplete_ = state->Complete.Add([onCloseComplete](kiln::TrackEntry& entry) {
    if (entry.AnimationName() == kHideAnimation && onCloseComplete) onCloseComplete();
  });
  return sequence;
}

}  // namespace Corvane::Dialogs

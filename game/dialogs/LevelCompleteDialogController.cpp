/*
 * Runs one pooled showing of the dialog. Initialization clears what the last use left on the
 * skeleton and sets a phrase on the hidden label; showing then starts two independent timelines,
 * the skeleton's track and a tween sequence for the label. The sequence reports that the dialog
 * has opened, while the skeleton's Complete event leads to the close. Release detaches the
 * handlers, so a pooled dialog no longer reacts to its skeleton.
 */
#include "game/dialogs/LevelCompleteDialogController.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "foundation/localization/Localization.h"

namespace Corvane::Dialogs {

namespace {
// In seconds. The fade time is used twice, so the label's whole sequence lasts 0.5 + 0.3 + 1.0 +
// 0.3 = 2.1.
constexpr float kComplimentDelay = 0.5f;
constexpr float kComplimentFade = 0.3f;
constexpr float kComplimentHold = 1.0f;
}  // namespace

kiln::AnimationState* LevelCompleteDialogController::SkeletonState() const {
  kiln::SkeletonGraphic* skeleton = levelCompleteSkeletonGraphic.Get();
  return skeleton ? &skeleton->GetAnimationState() : nullptr;
}

std::string LevelCompleteDialogController::DelightPhrases() const {
  auto* localization = Extensions::Localization::Localization::Instance();
  auto* controller = localization ? localization->Controller() : nullptr;
  return controller ? controller->Get(kDelightPhrasesKey) : std::string();
}

std::string LevelCompleteDialogController::PickPhrase(const std::string& phrases) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // Every pass adds a piece, even for an empty text, so the draw below has at least one to index.
  // "A;B" gives start 0, then 2, and the pieces "A" and "B"; the index relies on the range's upper
  // bound being exclusive.
  for (;;) {
    size_t end = phrases.find(';', start);
    pieces.push_back(phrases.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return pieces[static_cast<size_t>(kiln::Random::Range(0, static_cast<int>(pieces.size())))];
}

void LevelCompleteDialogController::OnInitializePoolItem() {
  animationComplete_.Reset();
  if (kiln::AnimationState* state = SkeletonState()) {
    state->ClearTracks();
    state->ClearListeners();
  }
  if (kiln::RichTextLabel* label = complimentText.Get()) {
    label->GetGameObject().SetActive(false);
    label->SetText(PickPhrase(DelightPhrases()));
  }
}

void LevelCompleteDialogController::OnReleasePoolItem() {
  animationComplete_.Reset();
  if (kiln::AnimationState* state = SkeletonState()) state->ClearListeners();
}

kiln::Sequence LevelCompleteDialogController::PlayShowDialogAnimation(DialogCallback onShowComplete) {
  if (kiln::AnimationState* state = SkeletonState()) {
    state->SetAnimation(0, kLevelCompleteAnimation, false);
    state->Update(0);
    kiln::Ref<LevelCompleteDialogController> self = this;
    animationComplete_ = state->Complete.Add([self](kiln::TrackEntry&) {
      if (LevelCompleteDialogController* dialog = self.Get()) dialog->OnAnimationEnd();
    });
  }
  kiln::Ref<LevelCompleteDialogController> self = this;
  kiln::Ref<kiln::RichTextLabel> label = complimentText;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.AppendInterval(kComplimentDelay);
  sequence.AppendCallback([label] {
    if (kiln::RichTextLabel* text = label.Get()) text->GetGameObject().SetActive(true);
  });
  // Without a label an equal interval stands in, so the opening is still reported at the same
  // time.
  if (kiln::RichTextLabel* text = label.Get()) sequence.Append(kiln::DoFade(*text, 1, kComplimentFade).From(0.0f));
  else sequence.AppendInterval(kComplimentFade);
  sequence.AppendCallback([self, onShowComplete] {
    if (LevelCompleteDialogController* dialog = self.Get())
      if (onShowComplete) onShowComplete(dialog);
  });
  sequence.AppendInterval(kComplimentHold);
  if (kiln::RichTextLabel* text = label.Get()) sequence.Append(kiln::DoFade(*text, 0, kComplimentFade));
  else sequence.AppendInterval(kComplimentFade);
  return sequence;
}

kiln::Sequence LevelCompleteDialogController::PlayCloseDialogAnimation(std::function<void()> onCloseComplete) {
  // Runs before the return, so the caller's completion work is done by the time it receives the
  // empty sequence.
  if (onCloseComplete) onCloseComplete();
  return kiln::Tweening::NewSequence();
}

void LevelCompleteDialogController::OnAnimationEnd() { CloseDialog(); }

}  // namespace Corvane::Dialogs

/*
 * Drives a card's two faces as a two-part turn: the visible face rotates until it is edge-on, the
 * contents are swapped at that moment, and a face rotates back to flat. Setup puts the card in its
 * starting state, and both animations count on it, as they begin by turning the locked face.
 * ShowAnimation reveals either the unlocked face or the reward on the locked one, and
 * UnlockAnimation goes on from the locked face.
 */
#include "meta/dailybonus/DailyBonusItemContentView.h"

#include <string>

#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Views::DailyBonus {

namespace {
// Each half takes 0.22 s, so a whole flip lasts 0.44 s.
constexpr float kHalfFlip = 0.22f;
// Both the start and the length of the back's fade: it runs from 0.11 s to 0.22 s and is done just
// as the card is edge-on.
constexpr float kBackFade = 0.11f;
// A quarter turn about the vertical axis leaves the face with no visible width, which hides the
// swap.
constexpr kiln::Vector3 kEdgeOn{0, 90, 0};
constexpr kiln::Vector3 kFlat{0, 0, 0};

kiln::Tween Turn(kiln::RectTransform& face, kiln::Vector3 to) {
  return kiln::DoLocalRotate(face, to, kHalfFlip).SetEase(kiln::Ease::Linear);
}
}  // namespace

// Every part that the flips change is put back here, because the same view can be set up again for
// another page after it has been flipped.
void DailyBonusItemContentView::Setup(const kiln::SpritePtr& picture,
                                      Corvane::Modules::DailyBonus::DailyBonusRewardType type, int amount) {
  if (kiln::GameObject* back = backLocked.Get()) back->SetActive(true);
  if (kiln::CanvasGroup* back = backUnlocked.Get()) back->alpha = 0;
  if (kiln::RectTransform* face = contentLocked.Get()) {
    face->GetGameObject().SetActive(true);
    face->SetLocalEulerAngles(kFlat);
  }
  if (kiln::RectTransform* face = contentUnlocked.Get()) {
    face->GetGameObject().SetActive(false);
    face->SetLocalEulerAngles(kFlat);
  }
  if (kiln::GameObject* holder = imageRewardHolder.Get()) holder->SetActive(true);
  for (auto& ref : imagesRewardIcon)
    if (kiln::Image* icon = ref.Get()) {
      icon->SetSprite(picture);
      icon->GetGameObject().SetActive(false);
    }
  // A chest gets an empty text, which also clears an amount left by an earlier setup.
  const std::string text =
      type == Corvane::Modules::DailyBonus::DailyBonusRewardType::Chest ? std::string() : std::to_string(amount);
  for (auto& ref : labelsRewardCount)
    if (kiln::RichTextLabel* label = ref.Get()) label->SetText(text);
}

void DailyBonusItemContentView::ShowIcons() {
  for (auto& ref : imagesRewardIcon)
    if (kiln::Image* icon = ref.Get()) icon->GetGameObject().SetActive(true);
}

void DailyBonusItemContentView::ShowUnlockedFace() {
  if (kiln::RectTransform* face = contentLocked.Get()) face->GetGameObject().SetActive(false);
  if (kiln::RectTransform* face = contentUnlocked.Get()) {
    face->GetGameObject().SetActive(true);
    // Setup leaves this face flat, so it has to be set edge-on here for the second half to turn it
    // from 90 degrees to 0.
    face->SetLocalEulerAngles(kEdgeOn);
  }
  ShowIcons();
}

kiln::Sequence DailyBonusItemContentView::ShowAnimation(bool opened) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::RectTransform* locked = contentLocked.Get();
  kiln::RectTransform* unlocked = contentUnlocked.Get();
  // Without both faces no flip is possible, and the card stays as Setup left it.
  if (!locked || !unlocked) return sequence;
  sequence.Append(Turn(*locked, kEdgeOn));
  // The callbacks hold a reference that they check when they run, since the view may be gone by
  // then.
  kiln::Ref<DailyBonusItemContentView> self = this;
  if (opened) {
    if (kiln::CanvasGroup* back = backUnlocked.Get()) sequence.Insert(kBackFade, kiln::DoFade(*back, 1, kBackFade));
    sequence.InsertCallback(kHalfFlip, [self] {
      if (auto* view = self.Get()) view->ShowUnlockedFace();
    });
    sequence.Insert(kHalfFlip, Turn(*unlocked, kFlat));
  } else {
    sequence.InsertCallback(kHalfFlip, [self] {
      auto* view = self.Get();
      if (!view) return;
      // A locked card turns the same face back, with the holder replaced by the reward icons; its
      // unlocked back stays transparent.
      if (kiln::GameObject* holder = view->imageRewardHolder.Get()) holder->SetActive(false);
      view->ShowIcons();
    });
    sequence.Insert(kHalfFlip, Turn(*locked, kFlat));
  }
  return sequence;
}

kiln::Sequence DailyBonusItemContentView::UnlockAnimation() {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::RectTransform* locked = contentLocked.Get();
  kiln::RectTransform* unlocked = contentUnlocked.Get();
  if (!locked || !unlocked) return sequence;
  sequence.Append(Turn(*locked, kEdgeOn));
  if (kiln::CanvasGroup* back = backUnlocked.Get()) sequence.Insert(kBackFade, kiln::DoFade(*back, 1, kBackFade));
  kiln::Ref<DailyBonusItemContentView> self = this;
  sequence.InsertCallback(kHalfFlip, [self] {
    if (auto* view = self.Get()) view->ShowUnlockedFace();
  });
  sequence.Insert(kHalfFlip, Turn(*unlocked, kFlat));
  return sequence;
}

kiln::Vector3 DailyBonusItemContentView::IconPosition() const {
  // The first icon still present gives the position; without one the card's own position serves.
  for (auto& ref : imagesRewardIcon)
    if (kiln::Image* icon = ref.Get()) return icon->GetTransform().Position();
  return GetTransform().Position();
}

}  // namespace Corvane::Views::DailyBonus

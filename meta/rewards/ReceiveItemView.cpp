/*
 * Shows one reward and builds the tween sequences that reveal and unlock it. Initialize has to
 * come first, as it stores the reward and hides the content that ShowAnimation fades in. A missing
 * scene field leaves out its part of the picture or animation.
 */
#include "meta/rewards/ReceiveItemView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Views::Rewards {

// The pointer is kept, not copied, so the info must outlive the view and stay at its address.
void ReceiveItemView::Initialize(Corvane::Modules::Rewards::ReceiveItemInfo* info) {
  info_ = info;
  if (kiln::CanvasGroup* content = contentPanel.Get()) content->alpha = 0;
  if (kiln::Image* icon = iconImage.Get()) {
    auto sprite = itemIconSprites.find(info->ItemType);
    // An item without a sprite in the map leaves the icon's picture as it was.
    if (sprite != itemIconSprites.end()) icon->SetSprite(sprite->second);
  }
  if (kiln::RichTextLabel* amount = amountText.Get()) amount->SetText("+" + std::to_string(info->Amount));
  if (kiln::CanvasGroup* lock = lockView.Get()) lock->GetGameObject().SetActive(info->IsLocked);
}

kiln::Transform* ReceiveItemView::IconTransform() const {
  if (kiln::Image* icon = iconImage.Get()) return &icon->GetTransform();
  // Without an icon the view's own place is used, so the result is not null.
  return &const_cast<ReceiveItemView*>(this)->GetTransform();
}

kiln::Sequence ReceiveItemView::ShowAnimation(const kiln::Transform* from) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.AppendCallback([] {
    if (auto* audio = Corvane::Audio::AudioController::Instance())
      audio->PlayAudioAction(Corvane::Audio::AudioActionType::StarBoxEventBoxItemFly);
  });
  kiln::CanvasGroup* content = contentPanel.Get();
  if (!content) return sequence;
  kiln::RectTransform* rect = kiln::GetRectTransform(content->GetGameObject());
  kiln::Ref<kiln::RectTransform> target = rect;
  const kiln::Vector3 start = from ? from->Position() : kiln::Vector3{};
  // Placed by a callback because the reveals run one after another: the content jumps to the start
  // when its turn comes. The start point itself is read now, while the sequence is built.
  sequence.AppendCallback([target, start] {
    if (kiln::RectTransform* r = target.Get()) {
      r->SetPosition(start);
      r->SetLocalScale({0, 0, 0});
    }
  });
  if (!rect) return sequence;
  sequence.Append(kiln::DoAnchorPos(*rect, kiln::Vector2{0, 0}, kShowSeconds));
  sequence.Join(kiln::DoFade(*content, 1, kShowSeconds));
  sequence.Join(kiln::DoScale(*rect, 1.0f, kShowSeconds));
  return sequence;
}

kiln::Sequence ReceiveItemView::UnlockAnimation() {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::CanvasGroup* lock = lockView.Get();
  if (!lock) return sequence;
  sequence.Append(kiln::DoFade(*lock, 0, kUnlockSeconds));
  sequence.Join(kiln::DoScale(lock->GetTransform(), kUnlockScale, kUnlockSeconds));
  return sequence;
}

}  // namespace Corvane::Views::Rewards

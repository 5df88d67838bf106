#pragma once
// One reward in a receive-items dialog: its icon, its amount as "+{0}" and, while it
// is locked, its lock. It flies out of the container and unlocks in place.
#include <map>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/Transform.h"
#include "data/PlayerItem.h"
#include "meta/rewards/ReceiveItemInfo.h"

namespace Corvane::Views::Rewards {

class ReceiveItemView : public kiln::Component {
 public:
  static constexpr float kShowSeconds = 0.3f;
  static constexpr float kUnlockSeconds = 0.3f;
  static constexpr float kUnlockScale = 2.0f;

  // Scene fields (each may be missing).
  kiln::Ref<kiln::CanvasGroup> contentPanel;
  kiln::Ref<kiln::Image> iconImage;
  kiln::Ref<kiln::CanvasGroup> lockView;
  kiln::Ref<kiln::RichTextLabel> amountText;
  std::map<Corvane::Models::PlayerItem, kiln::SpritePtr> itemIconSprites;

  // The content hidden, the item's icon and amount, the lock while it is locked.
  void Initialize(Corvane::Modules::Rewards::ReceiveItemInfo* info);
  // From the container's place at scale 0 to its own place, fading in and growing, in 0.3 s.
  kiln::Sequence ShowAnimation(const kiln::Transform* from);
  // The lock fades out and grows to twice its size in 0.3 s.
  kiln::Sequence UnlockAnimation();

  // The reward it shows; owned by its dialog's item list.
  Corvane::Modules::Rewards::ReceiveItemInfo* Info() const { return info_; }
  kiln::Transform* IconTransform() const;

 private:
  Corvane::Modules::Rewards::ReceiveItemInfo* info_ = nullptr;
};

}  // namespace Corvane::Views::Rewards

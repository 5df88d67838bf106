#pragma once
// The face of a daily-bonus card, which flips about its vertical axis from the locked
// face (a holder, or the reward when all rewards show) to the unlocked one (the
// reward's picture and amount).
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Sprite.h"
#include "meta/dailybonus/DailyBonusType.h"

namespace Corvane::Views::DailyBonus {

class DailyBonusItemContentView : public kiln::Component {
 public:
  // Scene fields.
  kiln::Ref<kiln::GameObject> backLocked;
  kiln::Ref<kiln::CanvasGroup> backUnlocked;
  kiln::Ref<kiln::RectTransform> contentLocked;
  kiln::Ref<kiln::RectTransform> contentUnlocked;
  std::vector<kiln::Ref<kiln::Image>> imagesRewardIcon;
  std::vector<kiln::Ref<kiln::RichTextLabel>> labelsRewardCount;
  kiln::Ref<kiln::GameObject> imageRewardHolder;

  // The locked face up, the icons hidden with the picture set, the amount in every
  // count label (none for a chest).
  void Setup(const kiln::SpritePtr& picture, Corvane::Modules::DailyBonus::DailyBonusRewardType type, int amount);
  // The locked face turns away; an opened card comes back with its unlocked face, a
  // locked one with its locked face showing the reward.
  kiln::Sequence ShowAnimation(bool opened);
  // The flip from the locked to the unlocked face.
  kiln::Sequence UnlockAnimation();
  // Where the card's reward picture is, for the reward's flight.
  kiln::Vector3 IconPosition() const;

 private:
  void ShowIcons();
  void ShowUnlockedFace();
};

}  // namespace Corvane::Views::DailyBonus

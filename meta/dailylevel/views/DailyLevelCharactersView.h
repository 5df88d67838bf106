#pragma once
// The character who presents the current potion: it walks in from the left and out to
// the right; the characters that walk bob up and down while they move.
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "meta/dailylevel/DailyLevelCharacter.h"
#include "meta/dailylevel/DailyLevelInfo.h"

namespace Corvane::Modules::DailyLevel::Views {

class DailyLevelCharactersView : public kiln::Component {
 public:
  static constexpr const char* kWalkTweenId = "WalkAnimation";
  static constexpr float kOffstageX = 350;
  static constexpr float kWalkDuration = 2;
  static constexpr float kFadeDuration = 0.5f;
  static constexpr float kExitFadeAt = 1.5f;
  static constexpr float kBobStep = 0.2f;

  // Scene fields.
  kiln::Ref<kiln::CanvasGroup> canvasGroup;
  kiln::Ref<kiln::RectTransform> rectTransform;
  std::map<DailyLevelCharacter, kiln::Ref<kiln::GameObject>> characterViews;
  std::vector<DailyLevelCharacter> charactersWithWalkAnimation;

  DailyLevelCharacter ActiveCharacter() const { return active_; }
  // Shows only the record's character.
  void UpdateView(const DailyLevelInfo& info);
  kiln::Tween Entrance();
  // Not animated: gone at once.
  kiln::Tween Exit(bool animated);

 private:
  void StartWalk();
  void StopWalk();
  DailyLevelCharacter active_ = DailyLevelCharacter::None;
};

}  // namespace Corvane::Modules::DailyLevel::Views

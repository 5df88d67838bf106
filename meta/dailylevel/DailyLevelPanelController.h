#pragma once
// The daily-level page of the main screen: the chest with its keys, the potion with
// its stars, the character who presents it and the play button; a lock panel while
// the mode is locked. It starts daily levels, flies the stars of the last one into
// the potion, hands out the reward of a completed potion and opens the chest.
//
// The record it shows is cached once read and replaced by every newer read; the
// reward state lives only on screen (its coins and keys are granted at completion).
// Its sequences hold the screen lock while they run, so buttons do nothing meanwhile.
#include <optional>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "meta/dailylevel/DailyLevelInfo.h"
#include "meta/dailylevel/views/DailyLevelCharactersView.h"
#include "meta/dailylevel/views/DailyLevelChestView.h"
#include "meta/dailylevel/views/DailyLevelControlView.h"
#include "meta/dailylevel/views/DailyLevelLockPanelView.h"
#include "meta/dailylevel/views/DailyLevelProgressView.h"
#include "meta/dailylevel/views/DailyLevelRewardsView.h"
#include "shell/mainscreen/BaseMainScreenPanelController.h"

namespace Corvane::Modules::DailyLevel {

class DailyLevelPanelController : public Corvane::Views::MainScreen::BaseMainScreenPanelController {
 public:
  // Unscaled seconds before the chest or the introduction opens on selection.
  static constexpr float kSelectDelay = 0.3f;
  static constexpr float kPauseAfterFade = 1.0f;
  static constexpr float kKeyFlyDelay = 0.3f;

  // Scene fields.
  kiln::Ref<Views::DailyLevelChestView> chestView;
  kiln::Ref<Views::DailyLevelProgressView> progressView;
  kiln::Ref<Views::DailyLevelControlView> controlView;
  kiln::Ref<Views::DailyLevelCharactersView> charactersView;
  kiln::Ref<Views::DailyLevelRewardsView> rewardsView;
  kiln::Ref<Views::DailyLevelLockPanelView> lockPanelView;
  kiln::Ref<kiln::Transform> keysTarget;

  Corvane::Screens::MainScreenPanel ScreenPanel() const override {
    return Corvane::Screens::MainScreenPanel::DailyLevel;
  }
  void OnScreenPanelChangeStart() override;
  void OnScreenPanelSelect() override;

  // Bound to the buttons of the layout.
  void OnPlayClick();
  void OnContinueClick();
  void OnChestClick();

  bool IsUnlocked() const;
  const std::optional<DailyLevelInfo>& CachedInfo() const { return cached_; }
  // Reads the record (generating the first potion), caches it when nothing is cached
  // and shows the cached one; empty while the mode is locked.
  std::optional<DailyLevelInfo> InitializeViews();
  // The stars of the last level fly to the potion and a completed potion is applied.
  void UpdateView(bool selected);
  void OpenChest();

 protected:
  void OnOpen() override;
  void OnClose() override;
  void OnShow() override;

 private:
  void ActivateViews();
  void OnDataChanged();
  void PlayIntroduction();
  void CollectRewards();
  void SetControlStateByAvailability(const DailyLevelInfo& info);
  int MaxPotionCount() const;

  std::optional<DailyLevelInfo> cached_;
  kiln::Sequence sequence_;
  kiln::Tween delay_;
  kiln::Subscription cloudSaveApply_;
  kiln::Subscription languageChange_;
};

}  // namespace Corvane::Modules::DailyLevel

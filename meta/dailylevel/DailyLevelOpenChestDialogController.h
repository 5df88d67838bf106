#pragma once
// The receive-items dialog of the daily-level chest. Once the chest has flown in, one
// key per collected key flies into it, 0.3 s apart, each making it pulse; only then
// can the chest be opened. Opening it counts an opened chest in the profile; the
// chest's items are stored as the reward dialogs store them.
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "meta/rewards/ReceiveItemsDialogController.h"

namespace Corvane::Dialogs {

class DailyLevelOpenChestDialogController : public ReceiveItemsDialogController {
 public:
  static constexpr float kKeyInterval = 0.3f;
  static constexpr float kKeyScatter = 0.5f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseDuration = 0.15f;
  static constexpr float kKeyReleaseDelay = 1.0f;

  // Template fields.
  kiln::Ref<kiln::Transform> keysSpawnStartPosition;
  kiln::Ref<kiln::Transform> keysSpawnFinishPosition;

  DialogType GetDialogType() const override { return DialogType::DailyLevelOpenChest; }

  // The caller's flag is passed on as the store flag; no bundle.
  void InitializeDialog(kiln::Transform* initializeSourceViewTransform, ReceiveItemsDialogType receiveItemsDialogType,
                        std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> receiveItems, int keysCount,
                        bool isStoreItems) {
    keysCount_ = keysCount;
    ReceiveItemsDialogController::InitializeDialog(initializeSourceViewTransform, receiveItemsDialogType,
                                                   std::move(receiveItems), isStoreItems, nullptr);
  }
  using ReceiveItemsDialogController::InitializeDialog;

  int KeysCount() const { return keysCount_; }
  // Keys that have landed in the chest during this opening.
  int KeysLanded() const { return keysLanded_; }

 protected:
  void OnIntroAnimationComplete() override;
  void OnOpenContainer() override;
  ResourceId AnalyticResourceId() const override { return ResourceId::DailyLevelChest; }
  void OnReleasePoolItem() override;

 private:
  void KeyLanded();

  int keysCount_ = 0;
  int keysLanded_ = 0;
  kiln::Sequence keys_;
};

}  // namespace Corvane::Dialogs

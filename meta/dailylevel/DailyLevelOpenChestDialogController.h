#pragma once
// The receive-items dialog of the daily-level chest, which also keeps the chest-key
// count. Its views come with the daily-level feature.
#include "meta/rewards/ReceiveItemsDialogController.h"

namespace Corvane::Dialogs {

class DailyLevelOpenChestDialogController : public ReceiveItemsDialogController {
 public:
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

 private:
  int keysCount_ = 0;
};

}  // namespace Corvane::Dialogs

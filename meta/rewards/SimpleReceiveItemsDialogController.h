#pragma once
// A receive-items dialog for one reward, with the resource id its grant is reported
// under (the quest reward). Its amount view comes with the reward dialogs.
#include "analytics/AnalyticsController.h"
#include "meta/rewards/ReceiveItemsDialogController.h"

namespace Corvane::Dialogs {

class SimpleReceiveItemsDialogController : public ReceiveItemsDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::SimpleReceiveItems; }

  // A one-item list of store items without a bundle; keeps the resource id.
  void InitializeDialog(kiln::Transform* initializeSourceViewTransform, ReceiveItemsDialogType receiveItemsDialogType,
                        const Corvane::Modules::Rewards::ReceiveItemInfo& receiveItems,
                        Corvane::Modules::Analytics::AnalyticsController::ResourceId resourceId) {
    resourceId_ = resourceId;
    ReceiveItemsDialogController::InitializeDialog(initializeSourceViewTransform, receiveItemsDialogType,
                                                   {receiveItems}, true, nullptr);
  }
  using ReceiveItemsDialogController::InitializeDialog;

  Corvane::Modules::Analytics::AnalyticsController::ResourceId ResourceId() const { return resourceId_; }

 private:
  Corvane::Modules::Analytics::AnalyticsController::ResourceId resourceId_{};
};

}  // namespace Corvane::Dialogs

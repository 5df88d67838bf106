#pragma once
// A receive-items dialog for one reward (the quest reward), reported under the
// resource id it was opened with. Its template has a simple container, so it goes
// from the flight straight to showing the item and stores it on the collecting tap.
#include "engine/Object.h"
#include "engine/ui/RichTextLabel.h"
#include "meta/rewards/ReceiveItemsDialogController.h"

namespace Corvane::Dialogs {

class SimpleReceiveItemsDialogController : public ReceiveItemsDialogController {
 public:
  // Template field: the amount as a plain number.
  kiln::Ref<kiln::RichTextLabel> itemCountLabel;

  DialogType GetDialogType() const override { return DialogType::SimpleReceiveItems; }

  // A one-item list of store items without a bundle; keeps the resource id.
  void InitializeDialog(kiln::Transform* initializeSourceViewTransform, ReceiveItemsDialogType receiveItemsDialogType,
                        const Corvane::Modules::Rewards::ReceiveItemInfo& receiveItems, ResourceId resourceId);
  using ReceiveItemsDialogController::InitializeDialog;

  ResourceId ResourceIdOfGrant() const { return resourceId_; }

 protected:
  // The base storing, then each item flies from the world origin.
  void StoreReceivedItems() override;
  ResourceId AnalyticResourceId() const override { return resourceId_; }

 private:
  ResourceId resourceId_{};
};

}  // namespace Corvane::Dialogs

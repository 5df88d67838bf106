#pragma once
// The dialog that hands out a list of rewards (star box, chests, prediction); the
// back key cannot cancel it. Opened through the typed show operations of
// DialogsManager; granting the items and its views come with the reward dialogs.
#include <optional>
#include <vector>

#include "commerce/store/StoreBundleItem.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "meta/rewards/ReceiveItemInfo.h"
#include "meta/rewards/ReceiveItemsDialogType.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ReceiveItemsDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::ReceiveItems; }
  bool IsCancelable() const override { return false; }

  // Keeps the kind, the items, a copy of the bundle (or none), the transform the
  // rewards fly from and whether they are store items.
  virtual void InitializeDialog(kiln::Transform* initializeSourceViewTransform,
                                ReceiveItemsDialogType receiveItemsDialogType,
                                std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> receiveItems, bool isStoreItems,
                                const Corvane::Modules::Shop::StoreBundleItem* purchaseInformation);

  ReceiveItemsDialogType GetReceiveItemsDialogType() const { return kind_; }
  const std::vector<Corvane::Modules::Rewards::ReceiveItemInfo>& ReceiveItems() const { return items_; }
  bool IsStoreItems() const { return isStoreItems_; }
  const std::optional<Corvane::Modules::Shop::StoreBundleItem>& PurchaseInformation() const { return bundle_; }
  kiln::Transform* SourceViewTransform() const { return source_.Get(); }

 private:
  ReceiveItemsDialogType kind_ = ReceiveItemsDialogType::StarsBox;
  std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> items_;
  bool isStoreItems_ = false;
  std::optional<Corvane::Modules::Shop::StoreBundleItem> bundle_;
  kiln::Ref<kiln::Transform> source_;
};

}  // namespace Corvane::Dialogs

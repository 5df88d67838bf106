#include "meta/rewards/ReceiveItemsDialogController.h"

#include <string>

#include "engine/Log.h"

namespace Corvane::Dialogs {

void ReceiveItemsDialogController::InitializeDialog(kiln::Transform* initializeSourceViewTransform,
                                                    ReceiveItemsDialogType receiveItemsDialogType,
                                                    std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> receiveItems,
                                                    bool isStoreItems,
                                                    const Corvane::Modules::Shop::StoreBundleItem* purchaseInformation) {
  source_ = initializeSourceViewTransform;
  kind_ = receiveItemsDialogType;
  items_ = std::move(receiveItems);
  isStoreItems_ = isStoreItems;
  bundle_.reset();
  if (purchaseInformation) bundle_ = *purchaseInformation;
  kiln::Log::Info("[ReceiveItemsDialogController] InitializeDialog: " + kiln::EnumName(kind_) + ", " +
                  std::to_string(items_.size()) + " items");
}

}  // namespace Corvane::Dialogs

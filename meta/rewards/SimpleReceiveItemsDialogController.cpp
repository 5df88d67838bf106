/*
 * Narrows the general receive-items dialog to a single reward, adding a plain amount label and a
 * collect effect. Opening goes through the shorter InitializeDialog, which delegates to the base;
 * storing later runs the base's step before the effect.
 */
#include "meta/rewards/SimpleReceiveItemsDialogController.h"

#include <string>

#include "shell/effects/collect/CollectItemsVfxManager.h"

namespace Corvane::Dialogs {

void SimpleReceiveItemsDialogController::InitializeDialog(kiln::Transform* initializeSourceViewTransform,
                                                          ReceiveItemsDialogType receiveItemsDialogType,
                                                          const Corvane::Modules::Rewards::ReceiveItemInfo& receiveItems,
                                                          ResourceId resourceId) {
  // Kept before the base is set up, so AnalyticResourceId already answers with this opening's id.
  resourceId_ = resourceId;
  ReceiveItemsDialogController::InitializeDialog(initializeSourceViewTransform, receiveItemsDialogType, {receiveItems},
                                                 true, nullptr);
  // An amount of 5 shows as 5, with no multiplier sign.
  if (kiln::RichTextLabel* label = itemCountLabel.Get()) label->SetText(std::to_string(receiveItems.Amount));
}

void SimpleReceiveItemsDialogController::StoreReceivedItems() {
  ReceiveItemsDialogController::StoreReceivedItems();
  auto& vfx = Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager::Instance();
  for (const auto& item : ReceiveItems())
    vfx.Show(item.ItemType, kiln::Vector3{}, item.Amount, Corvane::Views::VFX::VfxType::CollectItems, false, true);
}

}  // namespace Corvane::Dialogs

#include "commerce/store/PurchasesHelper.h"

#include "engine/Log.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Modules::Purchases {

void PurchasesHelper::BuyProductId(const Corvane::Modules::Shop::StoreBundleItem& bundle, PurchasesCallback callback,
                                   Corvane::Audio::AudioActionType clickSound) {
  if (auto* audio = Corvane::Audio::AudioController::Instance()) audio->PlayAudioAction(clickSound);
  Requests().push_back({bundle, std::move(callback)});
  kiln::Log::Info("[PurchasesHelper] BuyProductId " + bundle.Id + ": no store to buy from yet");
}

std::vector<PurchasesHelper::Request>& PurchasesHelper::Requests() {
  static std::vector<Request> requests;
  return requests;
}

}  // namespace Corvane::Modules::Purchases

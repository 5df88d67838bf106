/*
 * Answers a rewarded-video request without playing one, recording the placement id and queueing
 * the result for the main thread.
 */
#include "sdk/ads/LocalRewardedProvider.h"

#include "engine/Dispatcher.h"
#include "engine/Log.h"

namespace Ads {

void LocalRewardedProvider::Show(IAdPlacement* placement, std::function<void(bool isSuccess)> onFinished) {
  const std::string id = placement ? placement->Id() : std::string();
  shown_.push_back(id);
  kiln::Log::Info("[LocalRewardedProvider] show " + id);
  // Fixed at the call, so a later SetLoaded or FailWith cannot alter this answer.
  const bool success = loaded_ && !fail_;
  kiln::Dispatcher::EnqueueOnMain([onFinished = std::move(onFinished), success] {
    if (onFinished) onFinished(success);
  });
}

}  // namespace Ads

#pragma once
// Asks the account server how many players have reached at least MinScore.
#include <functional>
#include <string>

#include "online/server/BaseServerRequest.h"

namespace Corvane::Modules::Online::Server {

class ScoreCountRequest : public BaseServerRequest {
 public:
  ScoreCountRequest(int minScore, std::function<void(int)> onSuccess, std::function<void()> onFailure)
      : MinScore(minScore), OnSuccess(std::move(onSuccess)), OnFailure(std::move(onFailure)) {}
  std::string Name() const override { return "ScoreCountRequest " + std::to_string(MinScore); }

  int MinScore;
  std::function<void(int)> OnSuccess;
  std::function<void()> OnFailure;
};

}  // namespace Corvane::Modules::Online::Server

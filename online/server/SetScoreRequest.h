#pragma once
// Posts the player's score (the unlocked level id) in a language to the account server.
#include <string>

#include "online/server/BaseServerRequest.h"

namespace Corvane::Modules::Online::Server {

class SetScoreRequest : public BaseServerRequest {
 public:
  SetScoreRequest(std::string language, int score) : Language(std::move(language)), Score(score) {}
  std::string Name() const override { return "SetScoreRequest " + Language + " " + std::to_string(Score); }

  std::string Language;
  int Score;
};

}  // namespace Corvane::Modules::Online::Server

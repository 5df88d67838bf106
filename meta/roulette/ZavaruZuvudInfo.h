#pragma once
// One roulette bonus: its kind and how much of it.
#include "meta/roulette/ZavaruZuvudType.h"

namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {

struct ZavaruZuvudInfo {
  ZavaruZuvudType Type = ZavaruZuvudType::None;
  int Amount = 0;
};

}  // namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud

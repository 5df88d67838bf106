#pragma once
// The buyer's callback pair of one purchase: before anything is granted (with the
// success flag) and after granting (with the flag and the fly-in sequence, which may
// be inactive). Either may be empty.
#include <functional>

#include "engine/tween/Sequence.h"

namespace Corvane::Modules::Purchases {

struct PurchasesCallback {
  std::function<void(bool)> BeforeAwardingCallback;
  std::function<void(bool, kiln::Sequence)> AfterAwardingCallback;
};

}  // namespace Corvane::Modules::Purchases

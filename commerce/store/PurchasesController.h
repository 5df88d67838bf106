#pragma once
// The in-app purchases as the game flow asks about them.
//
// Least form until the store arrives: nothing is ever bought.
#include "foundation/Singleton.h"

namespace Corvane::Modules::Purchases {

class PurchasesController : public Corvane::Utils::Singletons::Singleton<PurchasesController> {
 public:
  // Whether something was bought since the shop last opened.
  bool IsPurchased() const { return false; }
  // Asks the store to restore earlier purchases. Offline: the no-internet toast.
  // Least form until the store arrives: the request is logged.
  void RestorePurchases();

 private:
  friend class Corvane::Utils::Singletons::Singleton<PurchasesController>;
  PurchasesController() = default;
};

}  // namespace Corvane::Modules::Purchases

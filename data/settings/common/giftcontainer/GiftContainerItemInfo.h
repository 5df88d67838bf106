#pragma once
// One possible reward of a gift-container slot: an item, its amount range and its
// relative weight.
#include "data/settings/common/PlayerItemInfo.h"
#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::Common::GiftContainer {

struct GiftContainerItemInfo : PlayerItemInfo {
  // Inclusive range of the drawn amount.
  int MinAmount = 0;
  int MaxAmount = 0;
  // Relative weight within the slot; a negative weight counts as 0.
  int Probability = 0;

  // A uniform amount from MinAmount to MaxAmount, both included, from the class's
  // generator. A reversed range is swapped, with a warning.
  int GetRandomAmount() const;
};
KILN_FIELDS(GiftContainerItemInfo, Type, Amount, MinAmount, MaxAmount, Probability)

}  // namespace Corvane::Models::Data::Settings::Common::GiftContainer

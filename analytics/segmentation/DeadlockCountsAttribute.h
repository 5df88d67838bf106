#pragma once
// Times the stuck-player help was shown, after the idle timer or after mistakes.
// Its own value: Sum of Timer + Sum of kMistakes, rounded (halves to even). Series children count active days (no empty days filled).
#include <cmath>
#include <memory>
#include <string>

#include "analytics/attribution/AttributeGroup.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"

namespace Corvane::Modules::Segmentation {

namespace Attributes = Quorvex::UserAttribution::Attributes;

class DeadlockCountsAttribute : public Attributes::GroupAttribute<DeadlockCountsAttribute, int> {
 public:
  static constexpr const char* Timer = "Timer";
  static constexpr const char* kMistakes = "Mistakes";

  explicit DeadlockCountsAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(Timer, std::make_unique<Attributes::IntegerDateAttributeArray>(Timer));
    this->Combine(kMistakes, std::make_unique<Attributes::IntegerDateAttributeArray>(kMistakes));
  }

  int GetValue() override { return static_cast<int>(std::nearbyint(ChildSum(Timer) + ChildSum(kMistakes))); }
};

}  // namespace Corvane::Modules::Segmentation

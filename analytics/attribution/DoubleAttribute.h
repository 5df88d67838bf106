#pragma once
// A player attribute holding one double (default 0).
#include "analytics/attribution/AttributeSingle.h"

namespace Quorvex::UserAttribution::Attributes {

class DoubleAttribute : public AttributeSingle<double> {
 public:
  using AttributeSingle::AttributeSingle;
  void Read() override;
  void Write() override;
  std::unique_ptr<AttributeBase> ClampCopy(int count) const override;
};

}  // namespace Quorvex::UserAttribution::Attributes

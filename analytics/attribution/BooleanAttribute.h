#pragma once
// A player attribute holding one boolean (default false).
#include "analytics/attribution/AttributeSingle.h"

namespace Quorvex::UserAttribution::Attributes {

class BooleanAttribute : public AttributeSingle<bool> {
 public:
  using AttributeSingle::AttributeSingle;
  void Read() override;
  void Write() override;
  std::unique_ptr<AttributeBase> ClampCopy(int count) const override;
};

}  // namespace Quorvex::UserAttribution::Attributes

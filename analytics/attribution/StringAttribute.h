#pragma once
// A player attribute holding one text (default empty).
#include "analytics/attribution/AttributeSingle.h"

namespace Quorvex::UserAttribution::Attributes {

class StringAttribute : public AttributeSingle<std::string> {
 public:
  using AttributeSingle::AttributeSingle;
  void Read() override;
  void Write() override;
  std::unique_ptr<AttributeBase> ClampCopy(int count) const override;
};

}  // namespace Quorvex::UserAttribution::Attributes

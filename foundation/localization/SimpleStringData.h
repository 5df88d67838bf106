#pragma once
// A plain text. Shown without arguments it stays exactly as stored, so braces in a
// text that takes no arguments need no escaping.
#include "foundation/localization/BaseStringData.h"

namespace Extensions::Localization {

class SimpleStringData final : public BaseStringData {
 public:
  using BaseStringData::BaseStringData;

  // The text formatted with the arguments when there is at least one; a missing
  // argument for one of its format items throws FormatError.
  std::string GetView(std::span<const FormatArg> args) const override;
};

}  // namespace Extensions::Localization

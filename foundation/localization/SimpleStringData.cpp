/*
 * Only a call with arguments reaches the formatter, so a stored "{0}" comes back unchanged from an
 * empty span.
 */
#include "foundation/localization/SimpleStringData.h"

#include "foundation/localization/CompositeFormatter.h"

namespace Extensions::Localization {

std::string SimpleStringData::GetView(std::span<const FormatArg> args) const {
  if (args.empty()) return value;
  return CompositeFormatter::Format(value, args);
}

}  // namespace Extensions::Localization

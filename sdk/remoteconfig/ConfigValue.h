#pragma once
// One remote-config value as the game reads it: its text and where it came from.
#include <string>

#include "engine/EnumNames.h"

namespace Firebase::RemoteConfig {

// StaticValue: the key is neither activated nor among the defaults (empty text).
KILN_ENUM(ValueSource, int, StaticValue = 0, RemoteValue = 1, DefaultValue = 2)

class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

  const std::string& StringValue() const { return text_; }
  // "1", "true", "t", "yes", "y", "on" (any case) are true; anything else is false.
  bool BooleanValue() const;
  // The whole number the text holds, else 0.
  long long LongValue() const;
  // The number the text holds (culture-invariant), else 0.
  double DoubleValue() const;
  ValueSource Source() const { return source_; }

 private:
  std::string text_;
  ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace Firebase::RemoteConfig

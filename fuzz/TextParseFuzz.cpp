// Stored and downloaded texts: numbers, Base64, enum names and arbitrary (possibly
// broken) UTF-8 must parse or be refused, never crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/EnumNames.h"
#include "engine/Hash.h"
#include "engine/Invariant.h"
#include "engine/Text.h"

namespace fuzzing {
// The values do not follow the order of the names: Dark stands at position 0 with value 2, Light
// at position 1 with value 0.
KILN_ENUM(Shade, int, Dark = 2, Light = 0)
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)kiln::Invariant::ParseInt(text);
  (void)kiln::Invariant::ParseLong(text);
  // Text that parses is formatted again, so the formatter also meets whatever values the parser
  // lets through.
  if (auto d = kiln::Invariant::ParseDouble(text)) (void)kiln::Invariant::FormatDouble(*d);
  if (auto f = kiln::Invariant::ParseFloat(text)) (void)kiln::Invariant::FormatFloat(*f);
  (void)kiln::EnumParse<fuzzing::Shade>(text);
  // Bad Base64 is refused by throwing std::invalid_argument, which is a normal outcome here; an
  // exception of another type would end the run.
  try {
    (void)kiln::Hash::Base64Decode(text);
  } catch (const std::invalid_argument&) {
  }
  (void)kiln::Text::ToLower(text);
  (void)kiln::Text::ToUpper(text);
  (void)kiln::Text::Trim(text);
  (void)kiln::Text::Utf16Length(text);
  (void)kiln::Text::Characters(text);
  return 0;
}

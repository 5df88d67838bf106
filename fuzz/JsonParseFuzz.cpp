// Every reader of outside JSON goes through the engine's parser: any text must parse
// or be refused, never crash, and whatever it accepts must write back and copy (the
// recursive walks a hostile nesting would overflow).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Json.h"
#include "fuzz/SilenceLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::SilenceLog();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  kiln::Json json = kiln::ParseJson(text);
  if (json.is_discarded()) return 0;
  const kiln::Json copy = json;
  (void)(copy == json);
  (void)json.dump();
  return 0;
}

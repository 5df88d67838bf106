// Settings and stored objects arrive as outside JSON text: overwriting a field-listed
// object from any text must never crash, and must leave a value that writes back.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Json.h"
#include "fuzz/SilenceLog.h"

namespace fuzzing {
KILN_ENUM(Kind, int, None = 0, Coins = 3, Hint = 5)

struct Inner {
  int amount = 0;
  Kind kind = Kind::None;
  std::string id;
};
KILN_FIELDS(Inner, amount, kind, id)

struct Outer {
  int version = 1;
  float weight = 0.5f;
  double price = 1.0;
  bool enabled = true;
  std::string name = "x";
  std::vector<int> levels;
  std::vector<Inner> rewards;
  Inner single;
  std::map<std::string, int> counts;
};
KILN_FIELDS(Outer, version, weight, price, enabled, name, levels, rewards, single, counts)
}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::SilenceLog();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzzing::Outer target;
  kiln::JsonUtility::FromJsonOverwrite(text, target);
  (void)kiln::JsonUtility::ToJson(target);
  fuzzing::Outer general;
  kiln::JsonConvert::Deserialize(text, general);
  (void)kiln::JsonConvert::Serialize(general);
  return 0;
}

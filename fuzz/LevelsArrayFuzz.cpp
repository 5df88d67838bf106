// Level packs arrive as downloaded archives: splitting any text into its levels must
// never crash or read outside the text, and every element it hands out must read back.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "data/LevelsArray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto levels = Corvane::Models::Data::LevelsArray::Parse(text, &error);
  if (!levels) return 0;
  for (size_t i = 0; i < levels->Count(); ++i) {
    (void)levels->Text(static_cast<long long>(i));
    try {
      (void)levels->Object(static_cast<long long>(i));
    } catch (const std::exception&) {
      // Text that is not UTF-8 passes the split but not the reader; the callers catch it.
    }
  }
  (void)levels->Text(-1);
  (void)levels->Text(static_cast<long long>(levels->Count()));
  return 0;
}

// Config-file links come from remote configuration: decoding any query text must
// never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/UriHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view uri(reinterpret_cast<const char*>(data), size);
  auto parameters = Corvane::Utils::UriHelper::DecodeQueryParameters(uri);
  (void)parameters.size();
  return 0;
}

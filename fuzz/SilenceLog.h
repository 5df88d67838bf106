#pragma once
// Fuzz targets run millions of inputs, most of them refused with an error log: the
// log's echo to stderr is switched off once, so the fuzzer's own output stays readable.
#include "engine/Log.h"

namespace fuzzing {

inline void SilenceLog() {
  static const bool silenced = [] {
    kiln::Log::SetEcho(false);
    return true;
  }();
  (void)silenced;
}

}  // namespace fuzzing

#pragma once
// The boundary at which the engine catches what a callback throws: the failure is
// logged at error level with where it happened, and the caller goes on.
#include <exception>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace kiln {

// Returns false when the callback threw.
template <class F>
bool GuardedCall(std::string_view where, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string(where) + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(where) + " failed: unknown exception");
  }
  return false;
}

}  // namespace kiln

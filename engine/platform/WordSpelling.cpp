/*
 * Puts a word to the registered providers, which share one event and one answer.
 */
#include "engine/platform/WordSpelling.h"

namespace kiln {
namespace {

// Built on first use, so registering during static initialisation works.
Event<const std::string&, WordPath&>& Providers() {
  static Event<const std::string&, WordPath&> providers;
  return providers;
}

}  // namespace

Subscription WordSpelling::Register(Provider provider) { return Providers().Add(std::move(provider)); }

bool WordSpelling::Available() { return Providers().Count() > 0; }

WordPath WordSpelling::PathFor(const std::string& word) {
  WordPath answer;
  if (!Available()) {
    answer.error = "no letter wheel is on the screen";
    return answer;
  }
  Providers().Raise(word, answer);
  if (answer.points.empty() && answer.error.empty()) answer.error = "the letter wheel cannot spell it";
  // Points win: an error set beside them is dropped.
  if (!answer.points.empty()) answer.error.clear();
  return answer;
}

}  // namespace kiln

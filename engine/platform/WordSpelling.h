#pragma once
// The hook through which a game tells a script how to spell a word with its letter
// wheel: a provider, given a word, gives the pointer path (screen pixels, origin
// bottom left) that drags across the wheel's letters in order, or leaves the path
// empty and says why not. The engine knows no wheel; the game registers one and
// keeps the token for as long as its wheel stands.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"

namespace kiln {

struct WordPath {
  std::vector<Vector2> points;
  std::string error;  // why there is no path; empty when points were given
};

class WordSpelling {
 public:
  using Provider = std::function<void(const std::string& word, WordPath& path)>;
  // The latest registered provider that answers wins.
  [[nodiscard]] static Subscription Register(Provider provider);
  static bool Available();
  // The path for the word, or an empty path with the reason.
  static WordPath PathFor(const std::string& word);
};

}  // namespace kiln

/*
 * Turns a level's JSON into the LevelInfo fields and works out the wheel's letters from the words.
 * Parse is strict: a member of the wrong kind throws through WrongKind, while an absent or null
 * one leaves its default, so a level can parse without being playable and the caller has to ask
 * IsComplete. GetWordCount is lenient and answers 0 where the list cannot be reached.
 */
#include "data/LevelParser.h"

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include "data/LevelInfo.h"
#include "engine/Random.h"
#include "foundation/ArrayUtils.h"

namespace Corvane::Models::Data {

namespace {
// The named random stream the wheel's letter order is drawn from.
constexpr std::string_view kWheelStream = "Wheel";

[[noreturn]] void WrongKind(const char* member, const char* expected) {
  throw std::runtime_error(std::string("level member \"") + member + "\" is not " + expected);
}

// An optional member: absent and null read as absent; another kind than asked throws.
const kiln::Json* Member(const kiln::Json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

int ReadDimension(const kiln::Json& crossword, const char* name) {
  const kiln::Json* v = Member(crossword, name);
  // A missing dimension becomes 0, which parses but which IsComplete refuses.
  if (!v) return 0;
  if (!v->is_number_integer()) WrongKind(name, "an integer");
  auto n = v->get<long long>();
  // Tested on the wide value before it is narrowed; 10000 passes and 10001 throws.
  if (n < 0 || n > 10000) WrongKind(name, "a grid size");
  return static_cast<int>(n);
}

int ToInt(size_t n) { return n > static_cast<size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : static_cast<int>(n); }

}  // namespace

void LevelParser::Parse(LevelInfo& level, const kiln::Json& levelObject, const std::string& levelSource) {
  level.LevelSource = levelSource;
  // Everything is reset before the first check that can throw, so a failed parse leaves nothing of
  // the level held before. LevelSource already names the new source by then.
  level.Words.clear();
  level.Characters.clear();
  level.Id.reset();
  level.TutorialMessage.clear();
  level.IsAlphabetTutorialLevel = false;
  level.Size = {};
  if (!levelObject.is_object()) throw std::runtime_error("the level is not an object");

  if (const kiln::Json* id = Member(levelObject, "id")) {
    // A text id is kept as it is, and a number becomes its JSON text: 17 is stored as "17".
    if (id->is_string()) level.Id = id->get<std::string>();
    else if (id->is_number()) level.Id = id->dump();
    else WrongKind("id", "a text or number");
  }
  if (const kiln::Json* message = Member(levelObject, "tutorialMessage")) {
    if (!message->is_string()) WrongKind("tutorialMessage", "a text");
    level.TutorialMessage = message->get<std::string>();
  }
  if (const kiln::Json* alphabet = Member(levelObject, "alphabetTutorial")) {
    if (!alphabet->is_boolean()) WrongKind("alphabetTutorial", "a bool");
    level.IsAlphabetTutorialLevel = alphabet->get<bool>();
  }

  std::vector<std::string> pool;
  if (const kiln::Json* crossword = Member(levelObject, "crossword")) {
    if (!crossword->is_object()) WrongKind("crossword", "an object");
    level.Size = {ReadDimension(*crossword, "width"), ReadDimension(*crossword, "height")};
    if (const kiln::Json* list = Member(*crossword, "list")) {
      if (!list->is_array()) WrongKind("list", "an array");
      level.Words.reserve(list->size());
      for (const auto& wordObject : *list) {
        const WordInfo& word = level.Words.emplace_back(wordObject);
        // Each letter as often as the word that needs it most.
        std::vector<std::string> unused = pool;
        // Letters are matched against a copy taken before the word, so each pooled letter serves
        // the word once. After "no" the pool is n, o; "noon" uses up both, then adds o and n,
        // giving n, o, o, n. A following "on" adds nothing.
        for (const auto& letter : word.Letters()) {
          auto it = std::find(unused.begin(), unused.end(), letter);
          if (it != unused.end()) unused.erase(it);
          else pool.push_back(letter);
        }
      }
    }
  }

  // The wheel's own stream, so its order does not depend on (or disturb) the shared
  // generator's draws.
  for (const auto& letter : Corvane::Utils::ArrayUtils::Shuffle(pool, kiln::Random::Stream(kWheelStream)))
    level.Characters.push_back(letter);
}

int LevelParser::GetWordCount(const kiln::Json& levelObject) {
  if (!levelObject.is_object()) return 0;
  auto crossword = levelObject.find("crossword");
  if (crossword == levelObject.end() || !crossword->is_object()) return 0;
  auto list = crossword->find("list");
  if (list == crossword->end() || !list->is_array()) return 0;
  // Counts the elements without reading them, so a malformed word is counted too.
  return ToInt(list->size());
}

}  // namespace Corvane::Models::Data

// Level packs: loading the English built-in pack (the levels file read and parsed,
// every level indexed) and its word list into the lookup set, against the floor of
// reading the same two files into memory and splitting them into lines (goal: within
// 3x of it; the two in turns give the ratio in one run); building one LevelInfo from the cached pack; one valid-word lookup.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelInfo.h"
#include "data/LevelsCache.h"
#include "data/LocaleLevelsSettings.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/SingletonCollector.h"

namespace {

using Corvane::Models::Data::LevelInfo;
using Corvane::Models::Data::LevelsCache;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::GamePlay::Levels::LocaleLevelsSettings;

struct LevelsRun {
  LevelsRun() {
    kiln::Log::SetEcho(false);
    dir = std::filesystem::temp_directory_path() / "runeleaf-bench-levels";
    std::filesystem::create_directories(dir);
    engine.OpenStorage(dir.string());
    Corvane::Models::Data::Settings::PlayerSystemSettings::SetLocalName("en");
    GameSettings::Instance().LevelsSettings.CreateConfigs({"en"});
    LevelsCache::ReleaseCache();
  }
  ~LevelsRun() {
    LevelsCache::ReleaseCache();
    GameSettings::ReleaseInstance();
    Corvane::Utils::Singletons::SingletonCollector::ReleaseAllSingletons();
  }
  std::filesystem::path dir;
  kiln::Engine engine;
};

std::string ReadAll(const std::filesystem::path& path) { return kiln::ReadFile(path).value_or(""); }

// Lines as views into the text: the split itself, without a heap string per line.
void SplitLines(std::string_view text, std::vector<std::string_view>& lines) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// The floor's work, once: both files read into memory and split into lines.
size_t ReadAndSplit(const std::filesystem::path& root, std::vector<std::string_view>& lines) {
  lines.clear();
  std::string levels = ReadAll(root / "Levels/en/levels.json");
  std::string words = ReadAll(root / "Levels/en/words_list.txt");
  SplitLines(levels, lines);
  SplitLines(words, lines);
  benchmark::DoNotOptimize(lines.data());
  return lines.size();
}

// The load's work, once: the pack read and indexed, the word list read into the set.
size_t Load(LocaleLevelsSettings& config, Corvane::Models::Data::WordSet& dictionary) {
  auto levels = config.GetLevels(true);
  config.ReloadDictionary(dictionary);
  benchmark::DoNotOptimize(dictionary.Size());
  return static_cast<size_t>(levels.Count());
}

// The floor: both files read into memory and split into lines.
void BM_EnglishPackReadAndSplitFloor(benchmark::State& state) {
  const std::filesystem::path root = kiln::Resources::Root();
  std::vector<std::string_view> lines;
  for (auto _ : state) ReadAndSplit(root, lines);
}
BENCHMARK(BM_EnglishPackReadAndSplitFloor)->Unit(benchmark::kMicrosecond);

void BM_EnglishPackLoad(benchmark::State& state) {
  LevelsRun run;
  LocaleLevelsSettings& config = *GameSettings::Instance().LevelsSettings.Get("en");
  Corvane::Models::Data::WordSet dictionary;
  size_t levels = 0;
  for (auto _ : state) levels = Load(config, dictionary);
  if (levels == 0 || dictionary.Empty()) state.SkipWithError("the English pack or word list did not load");
  // Memory: the word set's bytes beyond the list file's own text, per word.
  auto text = kiln::ReadFile(std::filesystem::path(kiln::Resources::Root()) / "Levels/en/words_list.txt");
  double words = static_cast<double>(std::max<size_t>(1, dictionary.Size()));
  state.counters["words"] = words;
  state.counters["bytes_per_word_beyond_text"] =
      (static_cast<double>(dictionary.MemoryBytes()) - static_cast<double>(text ? text->size() : 0)) / words;
}
BENCHMARK(BM_EnglishPackLoad)->Unit(benchmark::kMicrosecond);

// The load and its floor in turns within each iteration, each timed on its own, so
// the ratio between them holds however loaded the machine is while they run. The
// iteration time is both together; the ratio counter is the goal's figure.
void BM_EnglishPackLoadAgainstFloor(benchmark::State& state) {
  LevelsRun run;
  LocaleLevelsSettings& config = *GameSettings::Instance().LevelsSettings.Get("en");
  Corvane::Models::Data::WordSet dictionary;
  const std::filesystem::path root = kiln::Resources::Root();
  std::vector<std::string_view> lines;
  using Clock = std::chrono::steady_clock;
  Clock::duration floor{}, load{};
  for (auto _ : state) {
    const auto a = Clock::now();
    ReadAndSplit(root, lines);
    const auto b = Clock::now();
    if (Load(config, dictionary) == 0) {
      state.SkipWithError("the English pack did not load");
      break;
    }
    load += Clock::now() - b;
    floor += b - a;
  }
  state.counters["load_to_floor"] =
      static_cast<double>(load.count()) / static_cast<double>(std::max<Clock::rep>(1, floor.count()));
}
BENCHMARK(BM_EnglishPackLoadAgainstFloor)->Unit(benchmark::kMicrosecond);

void BM_LevelInfoBuild(benchmark::State& state) {
  LevelsRun run;
  LevelsCache::CacheData();
  int id = 0;
  for (auto _ : state) {
    LevelInfo level(id, LevelInfo::LevelType::None);
    benchmark::DoNotOptimize(level.Words.data());
    id = (id + 1) % 1000;
  }
}
BENCHMARK(BM_LevelInfoBuild)->Unit(benchmark::kMicrosecond);

// Every level of the pack built once, members and all.
void BM_EnglishPackBuildEveryLevel(benchmark::State& state) {
  LevelsRun run;
  LevelsCache::CacheData();
  for (auto _ : state) {
    for (int id = 0; id < 1000; ++id) {
      LevelInfo level(id, LevelInfo::LevelType::None);
      benchmark::DoNotOptimize(level.Words.data());
    }
  }
}
BENCHMARK(BM_EnglishPackBuildEveryLevel)->Unit(benchmark::kMillisecond);

void BM_ValidWordLookup(benchmark::State& state) {
  LevelsRun run;
  LevelsCache::CacheData();
  const std::string words[] = {"hug", "qzxv", "crossword", "tea"};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LevelsCache::IsWordInDictionary(words[i++ & 3]));
  }
}
BENCHMARK(BM_ValidWordLookup);

}  // namespace

// A first start of the game, headless, as the executable makes it: a fresh data
// folder, the device language set, the game's scenes registered and the intro scene
// loaded, then frames of 1/60 s until the first screen is ready. The CPU time per
// iteration is the start-up's; Russian against English shows what a larger word list
// and text table add. The frames counter is how many frames the start took: the
// splash's own waits run as frames of an idle scene, which cost little beside the
// loading (the idle frame's cost is given beside it, to take them out).
#include <benchmark/benchmark.h>
#include <unicode/locid.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "data/FirebaseManager.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "foundation/SingletonCollector.h"
#include "shell/GameApplication.h"
#include "shell/screens/ScreensRouter.h"
#include "support/GameScene.h"

namespace {

constexpr int kMaxFrames = 60 * 30;

// Restores the device language the process had, so later benchmarks see it.
class DeviceLanguage {
 public:
  explicit DeviceLanguage(const char* code) : saved_(icu::Locale::getDefault()) { Set(icu::Locale(code)); }
  ~DeviceLanguage() { Set(saved_); }

 private:
  static void Set(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(locale, status);
  }
  icu::Locale saved_;
};

struct FirstStart {
  explicit FirstStart(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    kiln::Application::SetDataPath(dir.string());
    engine = std::make_unique<kiln::Engine>();
    engine->OpenStorage(kiln::Application::PersistentDataPath());
    // What a new process starts with.
    Corvane::Modules::FirebaseServices::FirebaseManager::DependenciesCheckFinished = false;
    Corvane::Screens::ScreensRouter::IsScreenReady = false;
  }
  ~FirstStart() {
    kiln::PlayerPrefs::Save();
    testing_support::GameScene::ReleaseSharedState();
    engine->Scenes().UnloadAll();
    engine->FlushDestroys();
    engine.reset();
    // Released services are kept until nothing can hold them; here nothing can. Kept,
    // each start's would still answer the settings' update events of every later
    // start, and the starts would grow slower one after another.
    Corvane::Utils::Singletons::SingletonCollector::FreeRetired();
  }
  // Starts the game and runs frames until the first screen is ready; the frames it
  // took, or -1 when it never became ready.
  int RunToFirstScreen() {
    Corvane::GameApplication::RegisterGame(*engine);
    Corvane::GameApplication::StartGame(*engine);
    for (int frame = 0; frame < kMaxFrames; ++frame) {
      if (Corvane::Screens::ScreensRouter::IsScreenReady) return frame;
      engine->Tick(1.0f / 60.0f);
    }
    return -1;
  }
  std::unique_ptr<kiln::Engine> engine;
};

std::filesystem::path ScratchFolder() { return std::filesystem::temp_directory_path() / "runeleaf-bench-startup"; }

// Why a start does not count, or an empty string when it does.
std::string StartFault(int frames, const std::string& started, const char* language) {
  if (frames < 0) return "the first screen never became ready";
  if (started != language) return "the game started in " + started + ", not in " + language;
  return {};
}

double ProcessCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_StartUpToFirstScreen(benchmark::State& state, const char* language) {
  kiln::Log::SetEcho(false);
  DeviceLanguage device(language);
  const std::filesystem::path dir = ScratchFolder();
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto start = std::make_unique<FirstStart>(dir);
    state.ResumeTiming();
    frames = start->RunToFirstScreen();
    state.PauseTiming();
    const std::string started = Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName();
    start.reset();
    state.ResumeTiming();
    if (const std::string fault = StartFault(frames, started, language); !fault.empty()) {
      state.SkipWithError(fault.c_str());
      break;
    }
  }
  state.counters["frames"] = frames;
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_StartUpToFirstScreen, English, "en")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_StartUpToFirstScreen, Russian, "ru")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A Russian start and an English one in turns within each iteration, in either order by
// turns, each timed on its own in CPU time: the ratio between them (the goal's figure)
// then holds however the load of the machine moves while they run, which the two
// benchmarks above, one after the other, cannot promise. The time given is the pair's.
void BM_StartUpRussianAgainstEnglish(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  const std::filesystem::path dir = ScratchFolder();
  const char* const languages[2] = {"en", "ru"};
  double cpu[2] = {0, 0};
  bool englishFirst = true;
  for (auto _ : state) {
    double pair = 0;
    for (int turn = 0; turn < 2; ++turn) {
      const int k = englishFirst == (turn == 0) ? 0 : 1;
      DeviceLanguage device(languages[k]);
      auto start = std::make_unique<FirstStart>(dir);
      const double before = ProcessCpuSeconds();
      const int frames = start->RunToFirstScreen();
      const double spent = ProcessCpuSeconds() - before;
      const std::string started = Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName();
      start.reset();
      if (const std::string fault = StartFault(frames, started, languages[k]); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        std::filesystem::remove_all(dir);
        return;
      }
      cpu[k] += spent;
      pair += spent;
    }
    englishFirst = !englishFirst;
    state.SetIterationTime(pair);
  }
  state.counters["russian_to_english"] = cpu[0] > 0 ? cpu[1] / cpu[0] : 0;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartUpRussianAgainstEnglish)->Unit(benchmark::kMillisecond)->UseManualTime();

// One frame of the game once the first screen is up: what each of the start's frames
// of waiting costs at most.
void BM_StartUpIdleFrameAfterFirstScreen(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  DeviceLanguage device("en");
  const std::filesystem::path dir = ScratchFolder();
  FirstStart start(dir);
  if (start.RunToFirstScreen() < 0) {
    state.SkipWithError("the first screen never became ready");
    return;
  }
  start.engine->RunFor(2.0);  // the screen's own opening has played out
  for (auto _ : state) start.engine->Tick(1.0f / 60.0f);
}
BENCHMARK(BM_StartUpIdleFrameAfterFirstScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

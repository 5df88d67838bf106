// A first start of the game, headless, as the executable makes it: a fresh data
// folder, the device language set, the game's scenes registered and the intro scene
// loaded, then frames of 1/60 s until the first screen is ready. The CPU time per
// iteration is the start-up's; Russian against English shows what a larger word list
// and text table add. The frames counter is how many frames the start took: the
// splash's own waits run as frames of an idle scene, which cost little beside the
// loading (the idle frame's cost is given beside it, to take them out).
#include <benchmark/benchmark.h>
#include <unicode/locid.h>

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
    if (frames < 0) {
      state.SkipWithError("the first screen never became ready");
      break;
    }
    if (started != language) {
      state.SkipWithError(("the game started in " + started + ", not in " + language).c_str());
      break;
    }
  }
  state.counters["frames"] = frames;
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_StartUpToFirstScreen, English, "en")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_StartUpToFirstScreen, Russian, "ru")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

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

// The settings registry: a full build (35 entries, version checks and every layer
// from the built-in resources) and one re-apply pass after a synchronisation.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/settings/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/SingletonCollector.h"

namespace {

using Corvane::Models::Data::Settings::GameSettings;

struct RegistryRun {
  RegistryRun() {
    kiln::Log::SetEcho(false);
    dir = std::filesystem::temp_directory_path() / "runeleaf-bench-settings";
    std::filesystem::create_directories(dir);
    engine.OpenStorage(dir.string());
  }
  ~RegistryRun() {
    GameSettings::ReleaseInstance();
    Corvane::Utils::Singletons::SingletonCollector::ReleaseAllSingletons();
  }
  std::filesystem::path dir;
  kiln::Engine engine;
};

void BM_GameSettingsBuild(benchmark::State& state) {
  RegistryRun run;
  for (auto _ : state) {
    GameSettings::ReleaseInstance();
    benchmark::DoNotOptimize(&GameSettings::Instance());
  }
}
BENCHMARK(BM_GameSettingsBuild)->Unit(benchmark::kMicrosecond);

void BM_GameSettingsUpdatePass(benchmark::State& state) {
  RegistryRun run;
  GameSettings& g = GameSettings::Instance();
  for (auto _ : state) g.Update();
}
BENCHMARK(BM_GameSettingsUpdatePass)->Unit(benchmark::kMicrosecond);

}  // namespace

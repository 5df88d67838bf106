// The game's executable. Until the game's start-up exists, it runs the headless
// engine for a moment and says what is there.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Time.h"

namespace {

int FramesArgument(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) return std::max(1, std::atoi(argv[i + 1]));
  return 60;
}

}  // namespace

int main(int argc, char** argv) {
  kiln::Application::Configure(argc, argv);
  kiln::Engine engine;
  engine.OpenStorage(kiln::Application::PersistentDataPath());

  std::string build = kiln::Resources::LoadText("utils_version").value_or("?");
  while (!build.empty() && (build.back() == '\n' || build.back() == '\r')) build.pop_back();
  kiln::Log::Info("[Runeleaf] build " + build + ", data in " + kiln::Application::PersistentDataPath());

  int runs = kiln::PlayerPrefs::GetInt("_engine_runs", 0) + 1;
  kiln::PlayerPrefs::SetInt("_engine_runs", runs);

  engine.RunFrames(FramesArgument(argc, argv));
  std::printf(
      "Runeleaf: Crosswords (build %s)\n"
      "The game itself cannot start yet: this build holds the headless engine (objects, scenes,\n"
      "frame loop, routines, tweening, UI and pointer input, media, preferences, web, archives),\n"
      "the foundation services (singletons, job lists, pools, timers, animation streams,\n"
      "localization in seven languages), the player data, the settings registry, remote\n"
      "configuration and the level packs.\n"
      "Ran %lld frames headless; run number %d; data directory %s\n",
      build.c_str(), kiln::Time::FrameCount(), runs, kiln::Application::PersistentDataPath().c_str());
  engine.Quit();
  return 0;
}

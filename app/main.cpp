// The game's executable: brings the game up on an engine and runs the frame loop,
// in a window or headless (see FrontEndOptions::Usage for the command line).
#include <unicode/locid.h>

#include <cstdio>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/platform/FrontEnd.h"
#include "engine/platform/FrontEndOptions.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "shell/GameApplication.h"

int main(int argc, char** argv) {
  kiln::FrontEndOptions options;
  std::string error;
  if (!kiln::FrontEndOptions::Parse(argc, argv, options, error)) {
    std::fprintf(stderr, "runeleaf: %s\n%s", error.c_str(), kiln::FrontEndOptions::Usage());
    return kiln::FrontEnd::kBadArguments;
  }
  if (options.help) {
    std::printf("%s", kiln::FrontEndOptions::Usage());
    return 0;
  }
  if (!options.assetsDir.empty()) kiln::Resources::SetRoot(options.assetsDir);
  if (!options.language.empty()) {
    // The device language the game reads when it has no language of its own yet.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(options.language.c_str()), status);
    if (U_FAILURE(status)) std::fprintf(stderr, "runeleaf: language %s not taken\n", options.language.c_str());
  }
  kiln::Application::SetDataPath(options.dataDir);
  // A player's session can be read back from <data>/sdk/analytics/<service>.jsonl.
  LocalAnalytics::AnalyticsJournal::WriteFiles(true);

  kiln::Engine engine;
  engine.OpenStorage(kiln::Application::PersistentDataPath());
  std::string build = kiln::Resources::LoadText("utils_version").value_or("?");
  while (!build.empty() && (build.back() == '\n' || build.back() == '\r')) build.pop_back();
  kiln::Log::Info("[Runeleaf] build " + build + ", data in " + kiln::Application::PersistentDataPath() +
                  ", assets in " + kiln::Resources::Root());

  Corvane::GameApplication::RegisterGame(engine);
  Corvane::GameApplication::StartGame(engine);
  return kiln::FrontEnd(options).Run(engine);
}

// The game's executable: brings the game up on an engine and runs the frame loop,
// in a window or headless (see FrontEndOptions::Usage for the command line).
#include <unicode/locid.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/platform/FrontEnd.h"
#include "engine/platform/FrontEndOptions.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "shell/GameApplication.h"

namespace {

// Why the assets folder cannot serve the game, or empty when it can: it must exist
// and hold at least one language's level pack.
std::string AssetsProblem(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return "--assets " + dir + " is not a folder";
  for (const auto& language : fs::directory_iterator(fs::path(dir) / "Levels", ec))
    if (fs::is_regular_file(language.path() / "levels.json", ec)) return {};
  return "--assets " + dir + " holds no level packs (Levels/<language>/levels.json)";
}

// Whether the game has texts in the language a code names ("pt-BR" counts as "pt").
bool GameHasLanguage(const std::string& code) {
  const std::string language = icu::Locale(code.c_str()).getLanguage();
  return !language.empty() && kiln::Resources::LoadText("Localization/" + language).has_value();
}

}  // namespace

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
  if (!options.assetsDir.empty()) {
    if (std::string problem = AssetsProblem(options.assetsDir); !problem.empty()) {
      std::fprintf(stderr, "runeleaf: %s\n", problem.c_str());
      return kiln::FrontEnd::kBadArguments;
    }
    kiln::Resources::SetRoot(options.assetsDir);
  }
  // A language the game has no texts in would leave the choice to a fallback the
  // player cannot see: the device language decides instead, and the log says so.
  const bool languageRefused = !options.language.empty() && !GameHasLanguage(options.language);
  if (!options.language.empty() && !languageRefused) {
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
  if (languageRefused)
    kiln::Log::Warning("[Runeleaf] --language " + options.language +
                       ": the game has no texts in that language; the device language decides as without --language");

  // Every draw of the session follows this seed: logged, so --seed replays it.
  const uint32_t seed = options.seed ? *options.seed : std::random_device{}();
  kiln::Random::Seed(seed);
  kiln::Log::Info("[Runeleaf] random seed " + std::to_string(seed));

  Corvane::GameApplication::RegisterGame(engine);
  Corvane::GameApplication::StartGame(engine);
  return kiln::FrontEnd(options).Run(engine);
}

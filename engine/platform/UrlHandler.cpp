/*
 * Records each address the game wants opened, logs it, and passes it to an opener if one is
 * installed. The record and the opener live in one process-wide state, so they outlast any single
 * window.
 */
#include "engine/platform/UrlHandler.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/Log.h"

extern char** environ;

namespace kiln {

namespace {

struct State {
  std::vector<std::string> opened;
  UrlHandler::Opener opener;
};

// A function-local static is built on first use, so it is ready however early it is called.
State& Current() {
  static State state;
  return state;
}

// Without a '?', find gives npos and substr keeps the whole address.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

void UrlHandler::OpenURL(const std::string& url) {
  State& state = Current();
  state.opened.push_back(url);
  Log::Info("[UrlHandler] open " + WithoutQuery(url));
  if (state.opener) state.opener(url);
}

const std::vector<std::string>& UrlHandler::Opened() { return Current().opened; }

void UrlHandler::ClearRecord() { Current().opened.clear(); }

void UrlHandler::SetOpener(Opener opener) { Current().opener = std::move(opener); }

void UrlHandler::OpenOnDesktop(const std::string& url) {
  if (!StartsWith(url, "https://") && !StartsWith(url, "mailto:")) {
    Log::Warning("[UrlHandler] not handed to the desktop: " + WithoutQuery(url));
    return;
  }
  // The address is one argument of the opener, never parsed by a shell.
  std::string program = "xdg-open";
  std::string argument = url;
  // The argument list needs writable characters, hence the local copies of both strings.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("[UrlHandler] the desktop opener could not be started");
    return;
  }
  // xdg-open hands the address on and returns at once.
  int status = 0;
  // Collects the finished child so that it does not linger as a zombie process.
  waitpid(pid, &status, 0);
}

}  // namespace kiln

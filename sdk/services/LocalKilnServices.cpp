/*
 * Answers each initialisation from a stored failure message, which the constructor can fill from a
 * file.
 */
#include "sdk/services/LocalKilnServices.h"

#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Kiln::Services::Core {

LocalKilnServices::LocalKilnServices(const std::filesystem::path& sdkDir) {
  auto text = kiln::ReadFile(sdkDir / kFailureFile);
  if (!text) return;
  std::string message = std::move(*text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  // A file holding only line breaks leaves an empty but non-null message, which still counts as a
  // failure.
  failure_ = message;
}

void LocalKilnServices::InitializeAsync(const InitializationOptions& options, Completion completion) {
  requested_.push_back(options.EnvironmentName);
  // Copied now, so a later FailWith does not change an answer already queued.
  auto failure = failure_;
  kiln::Engine::Current().MainThread().Enqueue([completion = std::move(completion), failure] {
    if (completion) completion(failure);
  });
}

}  // namespace Kiln::Services::Core

#pragma once
// The engine's online services, run locally. An initialisation answers on the next
// main-thread dispatch (never inside the call), with success unless a failure is
// scripted: by a test through FailWith, or by a person who writes the failure
// message into "<sdk dir>/kiln_services_failure.txt" before a start (read when the
// service is constructed; the file stays, so every start fails until it is removed).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sdk/services/IKilnServices.h"

namespace Kiln::Services::Core {

class LocalKilnServices : public IKilnServices {
 public:
  static constexpr const char* kFailureFile = "kiln_services_failure.txt";

  LocalKilnServices() = default;
  explicit LocalKilnServices(const std::filesystem::path& sdkDir);

  void InitializeAsync(const InitializationOptions& options, Completion completion) override;

  // Scripting: the next initialisations fail with this message (null: succeed).
  void FailWith(std::optional<std::string> message) { failure_ = std::move(message); }
  // The environments asked for, in order.
  const std::vector<std::string>& RequestedEnvironments() const { return requested_; }

 private:
  std::optional<std::string> failure_;
  std::vector<std::string> requested_;
};

}  // namespace Kiln::Services::Core

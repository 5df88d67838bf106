#pragma once
// The engine's online services as the game calls them: one asynchronous
// initialisation for a named environment. The answer comes on the main thread.
#include <functional>
#include <optional>
#include <string>

namespace Kiln::Services::Core {

struct InitializationOptions {
  std::string EnvironmentName;
};

class IKilnServices {
 public:
  // Null on success, else the failure message.
  using Completion = std::function<void(std::optional<std::string> error)>;
  virtual ~IKilnServices() = default;
  virtual void InitializeAsync(const InitializationOptions& options, Completion completion) = 0;
};

}  // namespace Kiln::Services::Core

#pragma once

namespace Corvane::Models::Data::Settings::Base {

// Root of every settings object of the registry.
class BaseSettings {
 public:
  virtual ~BaseSettings() = default;
  // Once per registry build (version checks of remote settings).
  virtual void Initialize() {}
  // At the build and after every remote-config synchronisation (re-applies the layers).
  virtual void Update() {}
};

}  // namespace Corvane::Models::Data::Settings::Base

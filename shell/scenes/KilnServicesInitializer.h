#pragma once
// Starts the engine's online services for the "production" environment when it is
// created. Success and failure are both logged, and either way the start-up may go
// on: InitializationCompleted is set on the main thread once the answer is in.
#include "engine/Component.h"

namespace Corvane::Scenes {

class KilnServicesInitializer : public kiln::Component {
 public:
  static constexpr const char* kEnvironment = "production";
  // Set once per run, when the initialisation has ended.
  static inline bool InitializationCompleted = false;

 protected:
  void Awake() override;
};

}  // namespace Corvane::Scenes

#pragma once
// The orderly quit. IsQuitting is set before the scene is torn down, so the steps
// that must not run during the teardown (timer updates, some disable steps) can
// tell. It holds for the run of the engine that quit: it never goes back to false
// while that engine lives.
#include <functional>

namespace Corvane::Utils {

class ApplicationHelper {
 public:
  static bool IsQuitting();
  // Sets IsQuitting, cleans the active scene, then asks the platform to quit.
  static void Quit();
  // Kills every tween, deactivates every root object of the active scene, then
  // destroys each of them.
  static void CleanActiveScene();
};

}  // namespace Corvane::Utils

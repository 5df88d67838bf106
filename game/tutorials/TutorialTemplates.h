#pragma once
// The tutorial overlay's part templates and the scene object that shows them: the
// controller with its pool, the rect overlays lie in and the fixed message places.
#include "engine/Prefab.h"

namespace kiln {
class GameObject;
}

namespace Corvane::Tutorials {

class TutorialsController;

class TutorialTemplates {
 public:
  static constexpr const char* kTutorialViewPath = "Tutorials/TutorialView";
  static constexpr const char* kBackgroundPath = "Tutorials/Background";
  static constexpr const char* kBlockScreenPath = "Tutorials/BlockScreen";
  static constexpr const char* kMessagePath = "Tutorials/Message";
  static constexpr const char* kHandClickPath = "Tutorials/HandClick";
  static constexpr const char* kHandPointerPath = "Tutorials/HandPointer";

  static void Register(kiln::PrefabRegistry& registry);
  // Builds the controller and its pool on `canvasRoot` (a screen-covering canvas
  // above the dialogs), registering the templates first when missing.
  static TutorialsController* Build(kiln::GameObject& canvasRoot);
};

}  // namespace Corvane::Tutorials

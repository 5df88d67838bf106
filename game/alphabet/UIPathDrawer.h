#pragma once
// The swipe's path line: from letter to letter and on to the finger. The points
// are screen points; every frame they are mapped into this drawer's own rect and
// handed to the UI line, which is switched off while there are none.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"

namespace Corvane::Screens::Game::Alphabet {

class UIPathDrawer : public kiln::Component {
 public:
  kiln::Ref<kiln::UILineRenderer> lineRenderer;
  kiln::Ref<kiln::RectTransform> rectTransform;
  kiln::Ref<kiln::Transform> baseParent;

  // The letter centres followed by the pointer.
  void UpdatePath(const std::vector<kiln::Vector2>& points, kiln::Vector2 pointer);
  void ClearPath();
  // Under another parent, or home for null.
  void SetParent(kiln::Transform* parent);

  const std::vector<kiln::Vector2>& Path() const { return path_; }

 protected:
  void Update() override;

 private:
  std::vector<kiln::Vector2> path_;
  std::vector<kiln::Vector2> local_;
};

}  // namespace Corvane::Screens::Game::Alphabet

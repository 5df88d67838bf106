#include "game/alphabet/UIPathDrawer.h"

#include "engine/ui/GraphicRaycaster.h"

namespace Corvane::Screens::Game::Alphabet {

void UIPathDrawer::UpdatePath(const std::vector<kiln::Vector2>& points, kiln::Vector2 pointer) {
  _path.assign(points.begin(), points.end());
  _path.push_back(pointer);
}

void UIPathDrawer::ClearPath() { _path.clear(); }

void UIPathDrawer::SetParent(kiln::Transform* parent) {
  kiln::Transform* target = parent ? parent : baseParent.Get();
  if (target) GetTransform().SetParent(target, true);
}

void UIPathDrawer::Update() {
  kiln::UILineRenderer* line = lineRenderer.Get();
  if (!line) return;
  if (_path.empty()) {
    if (line->Enabled()) line->SetEnabled(false);
    return;
  }
  kiln::RectTransform* space = rectTransform.Get();
  if (!space) space = kiln::GetRectTransform(GetGameObject());
  _local.clear();
  for (kiln::Vector2 p : _path) {
    kiln::Vector2 local;
    if (space && kiln::RectTransformUtility::ScreenPointToLocalPointInRectangle(*space, p, local))
      _local.push_back(local);
  }
  line->SetPoints(_local);
  if (!line->Enabled()) line->SetEnabled(true);
}

}  // namespace Corvane::Screens::Game::Alphabet

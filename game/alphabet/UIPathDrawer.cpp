/*
 * Draws the swipe line by mapping the stored screen points into a rect on every Update. UpdatePath
 * and ClearPath change only the stored points; the line itself follows at the next Update.
 */
#include "game/alphabet/UIPathDrawer.h"

#include "engine/ui/GraphicRaycaster.h"

namespace Corvane::Screens::Game::Alphabet {

void UIPathDrawer::UpdatePath(const std::vector<kiln::Vector2>& points, kiln::Vector2 pointer) {
  path_.assign(points.begin(), points.end());
  path_.push_back(pointer);
}

void UIPathDrawer::ClearPath() { path_.clear(); }

void UIPathDrawer::SetParent(kiln::Transform* parent) {
  // With neither a parent nor a base parent the drawer stays where it is.
  kiln::Transform* target = parent ? parent : baseParent.Get();
  if (target) GetTransform().SetParent(target, true);
}

void UIPathDrawer::Update() {
  kiln::UILineRenderer* line = lineRenderer.Get();
  if (!line) return;
  if (path_.empty()) {
    if (line->Enabled()) line->SetEnabled(false);
    return;
  }
  kiln::RectTransform* space = rectTransform.Get();
  if (!space) space = kiln::GetRectTransform(GetGameObject());
  local_.clear();
  for (kiln::Vector2 p : path_) {
    kiln::Vector2 local;
    // A point that cannot be mapped is left out, and the line joins its neighbours directly.
    if (space && kiln::RectTransformUtility::ScreenPointToLocalPointInRectangle(*space, p, local))
      local_.push_back(local);
  }
  line->SetPoints(local_);
  if (!line->Enabled()) line->SetEnabled(true);
}

}  // namespace Corvane::Screens::Game::Alphabet

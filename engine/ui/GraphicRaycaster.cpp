#include "engine/ui/GraphicRaycaster.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace kiln {
namespace {

struct Walk {
  const Canvas* owner;  // the raycaster's canvas
  Vector2 point;
  std::vector<RaycastResult>* results;
  int depth = 0;
};

bool ContainsLocal(const RectTransform& rt, Vector2 local) {
  Rect r = rt.GetRect();
  return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

void Visit(GameObject& go, const Canvas* nearest, bool blocked, bool clipped, Walk& w) {
  if (!go.ActiveSelf()) return;
  for (auto* g : go.GetComponents<CanvasGroup>()) {
    if (!g->Enabled()) continue;
    if (g->ignoreParentGroups) blocked = !g->blocksRaycasts;
    else if (!g->blocksRaycasts) blocked = true;
  }
  if (auto* c = go.GetComponent<Canvas>(); c && c->Enabled()) nearest = c;
  RectTransform* rt = GetRectTransform(go);
  if (auto* m = go.GetComponent<Mask>(); m && m->Enabled() && rt && !clipped)
    clipped = !RectTransformUtility::RectangleContainsScreenPoint(*rt, w.point);

  if (auto* graphic = go.GetComponent<Graphic>(); graphic && graphic->Enabled()) {
    graphic->SetDepth(w.depth++);
    if (nearest == w.owner && graphic->raycastTarget && !blocked && !clipped && rt &&
        RectTransformUtility::RectangleContainsScreenPoint(*rt, w.point)) {
      RaycastResult r;
      r.gameObject = &go;
      r.depth = graphic->Depth();
      r.sortingLayer = nearest->EffectiveSortingLayerValue();
      r.sortingOrder = nearest->EffectiveSortingOrder();
      r.screenPosition = w.point;
      RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, w.point, r.worldPosition);
      w.results->push_back(r);
    }
  }
  for (auto& child : go.Children()) Visit(*child, nearest, blocked, clipped, w);
}

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsActiveAndEnabled()) return;
  Canvas* root = canvas->RootCanvas();
  root->FitToScreen();
  GameObject& rootObject = root->GetGameObject();
  bool blocked = rootObject.Parent() && !CanvasGroup::AllowsRaycasts(*rootObject.Parent());
  Walk w{canvas, eventData.position, &results};
  Visit(rootObject, nullptr, blocked, false, w);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
  // Screen-space canvases: a ray straight into the screen meets the rect's plane.
  Vector3 origin = rect.Position();
  Vector3 normal = rect.Rotation() * Vector3{0, 0, 1};
  if (std::fabs(normal.z) < 1e-6f) return false;
  float z = origin.z - (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
  worldPoint = {screenPoint.x, screenPoint.y, z};
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
  localPoint = rect.InverseTransformPoint(world).XY();
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && ContainsLocal(rect, local);
}

}  // namespace kiln

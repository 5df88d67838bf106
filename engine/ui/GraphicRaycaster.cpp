/*
 * Finds the graphics of one canvas under a screen point. Raycast fits the root canvas, then Visit
 * walks the tree from that root, carrying the world placement, the nearest canvas and the blocked
 * and clipped flags down by value, so what one object changes reaches only itself and its
 * descendants. Walk holds what the whole traversal shares, such as the results and the running
 * depth. Hits are appended in walk order, not sorted. The RectTransformUtility functions do the
 * same geometry for a single rect, without masks or groups.
 */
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

// An object's world placement, carried down the walk so that each node costs one
// step instead of a climb to the root.
struct Placement {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::One();

  Placement Child(const Transform& t) const {
    // The child's offset is scaled and rotated by the parent before the parent's position is
    // added.
    return {rotation * Vector3::Scale(scale, t.LocalPosition()) + position, rotation * t.LocalRotation(),
            Vector3::Scale(scale, t.LocalScale())};
  }
  // The screen point where it meets the object's plane, in the object's local space.
  bool ToLocal(Vector2 screen, Vector2& local) const {
    Vector3 normal = rotation * Vector3{0, 0, 1};
    // A normal with almost no z means the plane is edge-on, and the division below would blow up.
    if (std::fabs(normal.z) < 1e-6f) return false;
    // Solves the plane equation for z: a plane through the origin with normal (0.7, 0, 0.7) gives
    // z = -10 at screen x = 10.
    float z = position.z - (normal.x * (screen.x - position.x) + normal.y * (screen.y - position.y)) / normal.z;
    Vector3 v = rotation.Inverse() * (Vector3{screen.x, screen.y, z} - position);
    local = {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0};
    return true;
  }
};

Placement WorldPlacement(const Transform& t) { return {t.Position(), t.Rotation(), t.LossyScale()}; }

void Visit(GameObject& go, const Placement& at, const Canvas* nearest, bool blocked, bool clipped, Walk& w) {
  // An inactive object drops its whole subtree, whose graphics then use up no depth numbers.
  if (!go.ActiveSelf()) return;
  // One pass over the components: groups, a canvas, a mask, the graphic.
  Mask* mask = nullptr;
  Graphic* graphic = nullptr;
  for (auto& component : go.Components()) {
    Component* c = component.get();
    if (!c->Enabled() || !IsAlive(c)) continue;
    if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
      // A group that ignores its parents replaces the inherited state, so it can unblock a
      // subtree; other groups can only add a block.
      if (g->ignoreParentGroups) blocked = !g->blocksRaycasts;
      else if (!g->blocksRaycasts) blocked = true;
    } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
      nearest = canvas;
    } else if (auto* m = dynamic_cast<Mask*>(c)) {
      mask = m;
    } else if (!graphic) {
      graphic = dynamic_cast<Graphic*>(c);
    }
  }
  RectTransform* rt = GetRectTransform(go);
  // Whether the point is inside this rect, worked out once when someone asks.
  int inside = -1;
  auto contains = [&] {
    if (inside < 0) {
      Vector2 local;
      inside = rt && at.ToLocal(w.point, local) && ContainsLocal(*rt, local) ? 1 : 0;
    }
    return inside == 1;
  };
  // Comes before the graphic's test, so a mask also clips the graphic on its own object. Nothing
  // further down can undo the clipping.
  if (mask && !clipped) clipped = !contains();

  if (graphic) {
    // Graphics that can't be hit are counted too, including those of nested canvases, so depth
    // follows the order of the whole tree.
    graphic->SetDepth(w.depth++);
    if (nearest == w.owner && graphic->raycastTarget && !blocked && !clipped && contains()) {
      RaycastResult r;
      r.gameObject = &go;
      r.depth = graphic->Depth();
      r.sortingLayer = nearest->EffectiveSortingLayerValue();
      r.sortingOrder = nearest->EffectiveSortingOrder();
      r.screenPosition = w.point;
      // contains() was true, so rt is not null here.
      RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, w.point, r.worldPosition);
      w.results->push_back(r);
    }
  }
  for (auto& child : go.Children()) Visit(*child, at.Child(child->GetTransform()), nearest, blocked, clipped, w);
}

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsActiveAndEnabled()) return;
  Canvas* root = canvas->RootCanvas();
  root->FitToScreen();
  GameObject& rootObject = root->GetGameObject();
  // The walk begins at the root canvas, so groups above it have to be asked about here.
  bool blocked = rootObject.Parent() && !CanvasGroup::AllowsRaycasts(*rootObject.Parent());
  Walk w{canvas, eventData.position, &results};
  // Starting at the root even for a nested canvas lets masks and groups above that canvas count.
  Visit(rootObject, WorldPlacement(rootObject.GetTransform()), nullptr, blocked, false, w);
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

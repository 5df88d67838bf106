/*
 * Builds a JSON picture of the active UI by walking down from each root canvas. Dump works out a
 * canvas's scale and the alpha it inherits, and Node then describes one object and calls itself
 * for its active children. Group alpha is passed down by value, so one branch does not affect its
 * siblings.
 */
#include "engine/platform/UiTreeDump.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/BoundingRect.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Selectable.h"

namespace kiln {
namespace {

Json Node(const GameObject& go, float scale, float groupAlpha) {
  Json n;
  n["name"] = go.Name();
  // A group of 0.5 under an inherited 0.5 gives 0.25, or 0.5 if it ignores its parent groups.
  for (auto& c : go.Components())
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->Enabled())
      groupAlpha = g->ignoreParentGroups ? g->alpha : groupAlpha * g->alpha;
  if (RectTransform* rt = GetRectTransform(go)) {
    Vector3 w[4];
    rt->GetWorldCorners(w);
    Vector2 corners[4] = {w[0].XY(), w[1].XY(), w[2].XY(), w[3].XY()};
    Rect r = BoundingRect(corners);
    // Dividing by the scale returns to reference units: 540 pixels at scale 0.5 are reported as
    // 1080.
    n["rect"] = {{"x", r.x / scale}, {"y", r.y / scale}, {"width", r.width / scale}, {"height", r.height / scale}};
  }
  // Kept apart from groupAlpha because a graphic's own alpha does not carry over to its children.
  float alpha = groupAlpha;
  if (auto* g = go.GetComponent<Graphic>(); g && g->Enabled()) alpha *= g->Alpha();
  n["alpha"] = alpha;
  if (auto* label = go.GetComponent<RichTextLabel>()) n["text"] = label->GetText();
  bool interactable = CanvasGroup::AllowsInteraction(go) && CanvasGroup::AllowsRaycasts(go);
  if (auto* s = go.GetComponent<Selectable>(); s && s->Enabled()) interactable = interactable && s->IsInteractable();
  n["interactable"] = interactable;
  Json children = Json::array();
  for (auto& child : go.Children())
    if (child->ActiveSelf()) children.push_back(Node(*child, scale, groupAlpha));
  if (!children.empty()) n["children"] = std::move(children);
  return n;
}

}  // namespace

Json UiTreeDump::Dump() {
  Json canvases = Json::array();
  for (Canvas* canvas : UiRenderer::RootCanvasesInOrder()) {
    // A scale that is not positive is replaced by 1, so the divisions in Node stay defined.
    float scale = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    GameObject* parent = canvas->GetGameObject().Parent();
    // Starts from the parent's groups only; Node applies the canvas's own group, which would
    // otherwise count twice.
    Json node = Node(canvas->GetGameObject(), scale, parent ? CanvasGroup::EffectiveAlpha(*parent) : 1);
    node["sortingOrder"] = canvas->EffectiveSortingOrder();
    canvases.push_back(std::move(node));
  }
  return Json{{"canvases", std::move(canvases)}};
}

}  // namespace kiln

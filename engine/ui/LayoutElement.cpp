/*
 * Combines what the enabled layout elements on one object ask for into a single size per axis. The
 * size getters pass Property a small function that picks one value, so priority is settled
 * separately for each value.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace kiln {
namespace {

// The value of the highest-priority element that has an opinion (>= 0).
template <class F>
float Property(const RectTransform& rect, F&& get, float fallback) {
  float value = fallback;
  int best = -1000000;
  for (auto& c : rect.GetGameObject().Components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e || !c->Enabled()) continue;
    float v = get(*e);
    // Skipped before its priority is looked at, so an element without an opinion does not hide one
    // of lower priority.
    if (v < 0) continue;
    int p = e->LayoutPriority();
    // Priority 1 saying 40 beats priority 0 saying 100. At equal priority the larger value wins,
    // so 40 and 60 give 60.
    if (p > best) {
      best = p;
      value = v;
    } else if (p == best) {
      value = std::max(value, v);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                   : Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  float pref = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                         : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
  // The preferred size never drops below the minimum: minimum 80 and preferred 50 give 80.
  return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                   : Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (auto* e : rect.GetGameObject().GetComponents<LayoutElement>())
    if (e->Enabled() && e->ignoreLayout) return true;
  return false;
}

}  // namespace kiln

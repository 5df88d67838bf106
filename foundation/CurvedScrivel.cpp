/*
 * Rewrites the label's letter quads in place to follow the curve. Awake takes the label, OnEnable
 * bends it once and then subscribes, and each later mesh rebuild leads back into WarpText until
 * OnDisable drops the subscription.
 */
#include "foundation/CurvedScrivel.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Utils {

namespace {

// How far past a letter's place the slope is sampled, in curve time.
constexpr float kSlopeStep = 0.0001f;
constexpr float kRadToDeg = 57.29578f;

}  // namespace

void CurvedScrivel::TakeLabel() {
  m_TextComponent = GetComponent<kiln::RichTextLabel>();
  VertexCurve.preWrapMode = kiln::CurveWrapMode::Clamp;
  VertexCurve.postWrapMode = kiln::CurveWrapMode::Clamp;
}

void CurvedScrivel::Awake() { TakeLabel(); }

void CurvedScrivel::OnEnable() {
  WarpText();
  ListenToLabel();
}

void CurvedScrivel::OnDisable() { meshDirty_.Reset(); }

void CurvedScrivel::SetCurve() {
  TakeLabel();
  // The label may be another one now: listen to the one taken.
  if (IsActiveAndEnabled()) ListenToLabel();
  WarpText();
}

void CurvedScrivel::ListenToLabel() {
  // Dropped first, so that no subscription to an earlier label survives when none is found now.
  meshDirty_.Reset();
  if (kiln::RichTextLabel* label = m_TextComponent.Get()) meshDirty_ = label->OnMeshDirty.Add([this] { WarpText(); });
}

void CurvedScrivel::WarpText() {
  kiln::RichTextLabel* label = m_TextComponent.Get();
  if (!label) return;
  // The loop below edits vertices in place, so it has to start from a fresh layout or bent letters
  // would be bent again.
  label->ForceMeshUpdate();
  kiln::RectTransform* rect = label->GetRectTransform();
  const float width = rect ? rect->SizeDelta().x : 0;
  // A label without width has no place on the curve: it keeps its straight line.
  if (width != 0 && std::isfinite(width)) {
    for (kiln::CharacterQuad& character : label->MutableTextInfo()) {
      if (!character.isVisible) continue;
      kiln::Vector3* v = character.vertices;
      // The pivot is the letter's horizontal middle on its baseline; moving it to the origin makes
      // the turn happen around that point.
      const kiln::Vector3 offset{(v[0].x + v[2].x) / 2, character.baseLine, 0};
      for (int i = 0; i < 4; ++i) v[i] = v[i] - offset;

      // With width 100, a letter at x = 50 gets time 0.75, where the default curve's height is 2.
      const float x0 = (offset.x + width) / (2 * width);
      const float x1 = x0 + kSlopeStep;
      const float y0 = VertexCurve.Evaluate(x0) * CurveScale;
      const float y1 = VertexCurve.Evaluate(x1) * CurveScale;

      const kiln::Vector3 tangent{2 * width * x1 - width - offset.x, y1 - y0, 0};
      const float length = tangent.Magnitude();
      const float cosine = length > 0 ? std::clamp(tangent.x / length, -1.0f, 1.0f) : 1.0f;
      float angle = std::acos(cosine) * kRadToDeg;
      // The arc cosine loses the slope's sign, so a falling slope of 10 degrees becomes 350; a
      // flat one becomes 360, which is no turn.
      if (tangent.y <= 0) angle = 360 - angle;

      const kiln::Quaternion turn = kiln::Quaternion::Euler({0, 0, angle});
      const kiln::Vector3 lift{0, y0, 0};
      for (int i = 0; i < 4; ++i) v[i] = turn * v[i] + lift + offset;
    }
  }
  label->UpdateVertexData();
}

}  // namespace Corvane::Utils

#pragma once
// A view that scrolls its content by dragging. The content is a child of the
// viewport (the scroll rect's own rect when no viewport is set). Clamped movement
// keeps the content covering the viewport; elastic lets it overshoot while dragged
// and springs it back; after a release the content glides on and slows down by
// `decelerationRate` per second when `inertia` is on. The normalized position is
// 0..1 per axis (0 = left / bottom), and OnValueChanged reports it whenever the
// content moves.
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/Component.h"

namespace kiln {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  Event<Vector2> OnValueChanged;

  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  bool IsDragging() const { return dragging_; }
  void StopMovement() { velocity_ = {}; }

  Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
  }
  float HorizontalNormalizedPosition() const { return Normalized(0); }
  float VerticalNormalizedPosition() const { return Normalized(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  RectTransform* View() const;
  // Content and viewport extents in the viewport's space: min and max per axis.
  void Bounds(Vector2& viewMin, Vector2& viewMax, Vector2& contentMin, Vector2& contentMax) const;
  // How far the content must move to be back within bounds.
  Vector2 Offset(Vector2 delta) const;
  float Normalized(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  void MoveContent(Vector2 anchoredPosition);

  bool dragging_ = false;
  Vector2 velocity_;
  Vector2 pointerStart_, contentStart_, prevPosition_;
  Vector2 lastReported_{-1, -1};
};

}  // namespace kiln

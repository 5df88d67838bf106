#pragma once
// A transform with a rectangle: anchors in the parent's rectangle, a pivot, a size
// and a position relative to the anchors, as the engine's UI lays things out.
//
// The rectangle of a child depends on its parent's: its size is the anchor span of
// the parent's size plus `SizeDelta`; its anchored position is its local position
// measured from the anchor reference point (the anchors' span at the pivot). The
// local position stays the truth the base transform keeps, so moving a rect through
// the plain transform and reading its anchored position agree. When a rectangle
// changes size, its children keep their anchored positions and follow their anchors.
#include <string>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace kiln {

class GameObject;

class RectTransform : public Transform {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  RectTransform() { isRect_ = true; }

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  // Moves the pivot without moving the rectangle's anchored position (as the
  // engine's property does: the rectangle shifts around the new pivot).
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);

  // The lower-left corner relative to the lower-left anchor, and the upper-right
  // corner relative to the upper-right anchor.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space, origin at the pivot.
  Rect GetRect() const;
  Vector2 Size() const;
  // Sets the size along one axis keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge at an inset from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  void GetLocalCorners(Vector3 out[4]) const;

  void CopyFrom(const Transform& other) override;

  // The parent's rectangle (an empty one at the origin when the parent has none).
  Rect ParentRect() const;
  // After a move under another parent: a rectangle sized by its anchors now measures
  // from the new parent's, so its children follow their anchors again.
  void ParentRectChanged() { RectChanged(); }

  // Changes of the rectangle's size: the layout system listens to rebuild.
  // Counts changes so observers can tell whether something moved since they looked.
  unsigned long long Version() const { return version_; }

 private:
  Vector2 AnchorReference(const Rect& parent) const;
  // The anchor reference as last computed, re-based when the parent changed.
  Vector2 CachedReference() const;
  // Re-bases the local position on the current anchors and parent rectangle,
  // keeping the anchored position; recurses into the children when the size moved.
  void Reanchor(Vector2 anchoredPosition);
  void RectChanged();
  void ChildrenFollow();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 reference_;
  mutable long long referenceParent_ = -1;  // instance id the reference was taken against
  unsigned long long version_ = 0;
};

// A new UI object with a RectTransform under `parent` (the active scene's root when
// null): the helper every UI builder starts from.
RectTransform* CreateUIObject(const std::string& name, Transform* parent = nullptr);

// Makes `rect` cover its parent exactly: anchors at the parent's corners, no offsets.
void StretchToParent(RectTransform& rect);
// A new UI object covering its parent.
RectTransform* CreateStretchedUIObject(const std::string& name, Transform* parent = nullptr);
// A new UI object of a fixed size, pinned to one anchor point of its parent.
RectTransform* CreateAnchoredUIObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size,
                                      Vector2 position = Vector2::Zero());

// The rect transform of a game object, or null when it has a plain transform.
RectTransform* GetRectTransform(const GameObject& object);

}  // namespace kiln

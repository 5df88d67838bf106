#pragma once
// Position, rotation and scale relative to the parent. The hierarchy itself is
// owned by the game objects; the transform answers for it as the engine's does.
#include <string_view>

#include "engine/Math.h"
#include "engine/Object.h"

namespace kiln {

class GameObject;

class Transform : public Object {
 public:
  Transform() = default;
  ~Transform() override = default;

  GameObject& GetGameObject() const { return *gameObject_; }
  const std::string& Name() const override;
  void SetName(std::string name) override;
  Transform* Parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The direct child of that name, or null.
  Transform* Find(std::string_view name) const;

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q; }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 LossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // Copies the local values of another transform (used when a transform is replaced).
  virtual void CopyFrom(const Transform& other);

  // Whether this is a rectangle's transform. A flag, not a cast: the layout asks it of
  // every parent of every element it measures, each frame the screen is drawn.
  bool IsRect() const { return isRect_; }

 protected:
  bool isRect_ = false;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
};

}  // namespace kiln

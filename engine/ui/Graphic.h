#pragma once
// Something drawn on a canvas: a colour, an optional material and whether pointer
// raycasts may hit it. Headless, nothing is drawn; the values are what the window
// front end and tests read.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/media/Material.h"

namespace kiln {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  bool raycastTarget = true;

  Color GetColor() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) {
    Color c = color_;
    c.a = a;
    SetColor(c);
  }

  // Null means the default material.
  const MaterialPtr& GetMaterial() const { return material_; }
  virtual void SetMaterial(MaterialPtr m) { material_ = std::move(m); }

  RectTransform* GetRectTransform() const;
  // The nearest canvas at or above this object.
  Canvas* GetCanvas() const;
  // Drawing order under the root canvas, as the last raycast computed it (-1 before).
  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  // Sizes the rect to the content's own size (an image's sprite); nothing by default.
  virtual void SetNativeSize() {}

 private:
  Color color_ = Color::White();
  MaterialPtr material_;
  int depth_ = -1;
};

}  // namespace kiln

#pragma once
// Tints the sprite renderer on its object (looked up when created and again on use
// while missing).
#include "engine/GameObject.h"
#include "engine/media/SpriteRenderer.h"
#include "foundation/views/BaseColorableView.h"

namespace Corvane::Views::ColorableViews {

class ColorableSprite : public BaseColorableView {
 public:
  void SetColor(kiln::Color color) override {
    if (!renderer_) renderer_ = GetGameObject().GetComponent<kiln::SpriteRenderer>();
    if (renderer_) renderer_->color = color;
  }

 protected:
  void Awake() override { renderer_ = GetGameObject().GetComponent<kiln::SpriteRenderer>(); }

 private:
  kiln::SpriteRenderer* renderer_ = nullptr;  // a component of this object: lives as long
};

}  // namespace Corvane::Views::ColorableViews

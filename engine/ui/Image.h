#pragma once
// A sprite on the UI, tinted by the colour, optionally filled partly (progress bars
// and radial timers read `fillAmount`).
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Sprite.h"

namespace kiln {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  float FillAmount() const { return fillAmount_; }
  // Kept within 0..1.
  void SetFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }

  // The sprite's pixel size; nothing without a sprite.
  void SetNativeSize() override;

  float PreferredWidth() const override { return sprite_ ? sprite_->rect.width : 0; }
  float PreferredHeight() const override { return sprite_ ? sprite_->rect.height : 0; }

 private:
  SpritePtr sprite_;
  float fillAmount_ = 1;
};

}  // namespace kiln

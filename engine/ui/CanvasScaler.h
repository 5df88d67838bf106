#pragma once
// Scales a root canvas to the screen. With a reference resolution the UI is
// authored for, the scale follows the screen's width, its height, or a blend of the
// two in log space (`matchWidthOrHeight` 0 = width, 1 = height). A screen or a
// reference of zero size, and a dpi of 0 for the physical mode, give a scale of 1
// (the physical mode falls back to `fallbackScreenDPI`), never a division by zero.
#include "engine/Component.h"
#include "engine/Math.h"

namespace kiln {

class Canvas;

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // the constant pixel size mode's scale
  float fallbackScreenDPI = 96;
  float defaultSpriteDPI = 96;

  // The scale the current screen asks for.
  float ComputeScaleFactor() const;
  // Applies it to the canvas on this object (also done every frame).
  void Handle();

 protected:
  void OnEnable() override { Handle(); }
  void Update() override { Handle(); }
};

}  // namespace kiln

#pragma once
// The root of a UI tree. A root canvas in screen space covers the screen: its rect
// is the screen size divided by the scale factor, scaled back up, so world
// coordinates under it are screen pixels (origin bottom left) and a pointer's screen
// position is its world position.
//
// Sorting: a root canvas, or a nested one with `overrideSorting`, draws in its own
// sorting layer and order; any other nested canvas draws with the canvas above it.
#include <string>

#include "engine/Component.h"

namespace kiln {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  bool overrideSorting = false;
  int sortingOrder = 0;

  int SortingLayerID() const { return sortingLayerId_; }
  void SetSortingLayerID(int id) { sortingLayerId_ = id; }
  std::string SortingLayerName() const;
  void SetSortingLayerName(const std::string& name);

  bool IsRootCanvas() const;
  // The topmost canvas of this one's hierarchy (itself when it is the root).
  Canvas* RootCanvas() const;
  // The canvas whose layer and order this one draws with.
  const Canvas& SortingCanvas() const;
  int EffectiveSortingOrder() const { return SortingCanvas().sortingOrder; }
  int EffectiveSortingLayerValue() const;

  float ScaleFactor() const { return scaleFactor_; }
  // Set by the canvas scaler; root screen-space canvases only.
  void SetScaleFactor(float scale);

  RectTransform* GetRectTransform() const;
  // Fits a root screen-space canvas to the current screen; cheap when nothing changed.
  void FitToScreen();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  int sortingLayerId_ = 0;
  float scaleFactor_ = 1;
};

}  // namespace kiln

#pragma once
// The active UI tree as JSON, for scripts and people to read: per root canvas in
// drawing order, every active object with its name, its rectangle (bounding box in
// reference-resolution units: screen pixels divided by the canvas's scale, origin
// bottom left), its effective alpha (canvas groups times its graphic's alpha), its
// text when it is a label, whether input reaches it, and its active children.
#include "engine/Json.h"

namespace kiln {

class UiTreeDump {
 public:
  static Json Dump();
};

}  // namespace kiln

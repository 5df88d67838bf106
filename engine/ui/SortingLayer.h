#pragma once
// Sorting layers: named, ordered bands canvases and renderers draw in. A layer's
// value is its place relative to "Default" (negative below it); its id is stable for
// the run whatever the order. Only "Default" exists until the project names others.
#include <string>
#include <vector>

namespace kiln {

class SortingLayer {
 public:
  static constexpr const char* kDefault = "Default";
  // The project's layers, back to front; "Default" is added at the front when missing.
  static void SetLayers(const std::vector<std::string>& backToFront);
  static std::vector<std::string> Layers();
  // An unknown name gives the id and value of "Default".
  static int NameToID(const std::string& name);
  static std::string IDToName(int id);
  static int GetLayerValueFromName(const std::string& name);
  static int GetLayerValueFromID(int id);
};

}  // namespace kiln

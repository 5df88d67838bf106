/*
 * Carries a sorting layer name and an integer order together, set at construction and exposed
 * through read-only accessors; the order defaults to 0.
 */
#pragma once
#include <string>

namespace Corvane::Models {

class SortingLayerInfo {
 public:
  explicit SortingLayerInfo(std::string name, int order = 0) : sortingLayerName_(std::move(name)), sortingOrder_(order) {}
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  int SortingOrder() const { return sortingOrder_; }

 private:
  std::string sortingLayerName_;
  int sortingOrder_;
};

}  // namespace Corvane::Models

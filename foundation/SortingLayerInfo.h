#pragma once
#include <string>

namespace Corvane::Models {

class SortingLayerInfo {
 public:
  explicit SortingLayerInfo(std::string name, int order = 0) : _sortingLayerName(std::move(name)), _sortingOrder(order) {}
  const std::string& SortingLayerName() const { return _sortingLayerName; }
  int SortingOrder() const { return _sortingOrder; }

 private:
  std::string _sortingLayerName;
  int _sortingOrder;
};

}  // namespace Corvane::Models

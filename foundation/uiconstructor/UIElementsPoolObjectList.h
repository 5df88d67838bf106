#pragma once
// The built-in list of the constructed rows' templates: the resource
// "Pool/UIElementsPoolObjectList", a JSON array of template paths. Only templates
// whose root is a UIElementRoot are taken.
#include <string>

#include "foundation/BasePoolObjectList.h"

namespace Corvane::Modules::UIConstructor {

class UIElementsPoolObjectList : public Corvane::Models::Pool::BasePoolObjectList {
 public:
  bool AssetFilter(kiln::Prefab& asset) const override;
  // The list from the resource; templates that are missing or refused are logged.
  static UIElementsPoolObjectList Load(const std::string& resourcePath);
};

}  // namespace Corvane::Modules::UIConstructor

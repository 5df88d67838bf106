#pragma once
// The attribution library's front: typed access to the attributes, placeholders and
// conditions, and the player's segments.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/attribution/IAttributeProvider.h"

namespace Quorvex::UserAttribution::Segmentation {

class ISegmentationManager {
 public:
  virtual ~ISegmentationManager() = default;

  virtual void Initialize(std::function<void()> onInitialize) = 0;
  template <class T>
  T* Get(const std::string& name) {
    return AttributeProvider().Get<T>(name);
  }
  template <class T>
  T* Add(const std::string& name, std::unique_ptr<T> attribute) {
    return AttributeProvider().Add<T>(name, std::move(attribute));
  }
  Attributes::IAttributeObject* Get(const std::string& name) { return AttributeProvider().Get(name); }
  // The names of the player's segments, group by group.
  virtual std::vector<std::string> GetSegmentData() = 0;
  virtual Attributes::AttributeValue CalcAttribute(const std::string& placeholder) = 0;
  virtual bool ExecuteCondition(const std::string& condition) = 0;
  // The provider the templates above work through.
  virtual Attributes::IAttributeProvider& AttributeProvider() = 0;
};

}  // namespace Quorvex::UserAttribution::Segmentation

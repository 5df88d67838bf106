#pragma once
// Typed access to a game's attributes by dotted name, and the statistic a condition
// asks for. The templates work on the container's table and data service.
#include <memory>
#include <string>

#include "analytics/attribution/AttributeOperation.h"
#include "analytics/attribution/IAttribute.h"
#include "analytics/attribution/IAttributeObject.h"

namespace Quorvex::UserAttribution::Attributes {

class IAttributeProvider {
 public:
  virtual ~IAttributeProvider() = default;

  // The attribute at the dotted path (see IAttribute.h for the failure forms); null
  // when no attribute has the name.
  template <class T>
  T* Get(const std::string& name) {
    return Attributes().Lookup<T>(name);
  }
  IAttributeObject* Get(const std::string& name) { return Get<IAttributeObject>(name); }
  // The attribute already registered under exactly this name (as a T, or null when it
  // is another kind), keeping the new one out; else the new one, registered and read
  // from storage now. Callers pass lower-case names, as lookups lower-case them.
  template <class T>
  T* Add(const std::string& name, std::unique_ptr<T> attribute) {
    if (IAttribute* existing = Attributes().Find(name)) return dynamic_cast<T*>(existing);
    T* added = attribute.get();
    Attributes().Add(name, std::move(attribute));
    added->Initialize(DataService());
    return added;
  }
  // The statistic `operation` names; any other value is Get.
  virtual AttributeValue Operate(IAttributeObject& attribute, AttributeOperation operation) = 0;

 protected:
  virtual AttributeMap& Attributes() = 0;
  virtual Quorvex::DataServices::Interfaces::IDataService* DataService() = 0;
};

}  // namespace Quorvex::UserAttribution::Attributes

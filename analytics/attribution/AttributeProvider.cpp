/*
 * Connects a container's attributes to the data service and maps each requested operation to the
 * matching statistic call.
 */
#include "analytics/attribution/AttributeProvider.h"

namespace Quorvex::UserAttribution::Attributes {

AttributeProvider::AttributeProvider(Quorvex::DataServices::Interfaces::IDataService& dataService,
                                     IAttributeContainer& container)
    : dataService_(dataService), container_(container) {
  // Attributes have to be in the container by now, since this loop runs once. Series read their
  // stored buckets during this call and keep the service pointer, so the service must outlive
  // them.
  for (auto& [name, attribute] : container_.Attributes()) attribute->Initialize(&dataService_);
}

AttributeValue AttributeProvider::Operate(IAttributeObject& attribute, AttributeOperation operation) {
  switch (operation) {
    case AttributeOperation::Min: return attribute.Min();
    case AttributeOperation::Max: return attribute.Max();
    case AttributeOperation::Avg: return attribute.Avg();
    case AttributeOperation::Sum: return attribute.Sum();
    case AttributeOperation::Count: return attribute.Count();
    // Get, and a value outside the enumeration, both end here.
    default: return attribute.Get();
  }
}

}  // namespace Quorvex::UserAttribution::Attributes

#pragma once
// The attribute provider over a container and a data service (neither owned; both
// outlive it). Constructing it reads every attribute of the container from storage,
// in the container's order.
#include "analytics/attribution/IAttributeContainer.h"
#include "analytics/attribution/IAttributeProvider.h"

namespace Quorvex::UserAttribution::Attributes {

class AttributeProvider : public IAttributeProvider {
 public:
  AttributeProvider(Quorvex::DataServices::Interfaces::IDataService& dataService, IAttributeContainer& container);

  AttributeValue Operate(IAttributeObject& attribute, AttributeOperation operation) override;

 protected:
  AttributeMap& Attributes() override { return container_.Attributes(); }
  Quorvex::DataServices::Interfaces::IDataService* DataService() override { return &dataService_; }

 private:
  Quorvex::DataServices::Interfaces::IDataService& dataService_;
  IAttributeContainer& container_;
};

}  // namespace Quorvex::UserAttribution::Attributes

#pragma once
// The one segmentation manager of a run: it owns a data service on the preferences
// store, the attribute provider over the game's container (which reads every stored
// attribute when the manager is made), the segment-data provider and the condition
// parser. Usable from construction on.
#include <memory>

#include "analytics/attribution/AttributeProvider.h"
#include "analytics/attribution/ISegmentationManager.h"
#include "analytics/attribution/ParseProvider.h"
#include "analytics/attribution/SegmentDataProvider.h"
#include "foundation/IDataService.h"

namespace Quorvex::UserAttribution::Segmentation {

class SegmentationManager : public ISegmentationManager {
 public:
  // The container is not owned and outlives the manager.
  SegmentationManager(Attributes::IAttributeContainer& container, SegmentData segmentData);

  // Calls onInitialize when one is given; nothing else.
  void Initialize(std::function<void()> onInitialize) override;
  // For each group in order, the segment of the first entry whose condition holds;
  // evaluated afresh from the attributes at every call. A name may appear twice.
  std::vector<std::string> GetSegmentData() override;
  Attributes::AttributeValue CalcAttribute(const std::string& placeholder) override;
  bool ExecuteCondition(const std::string& condition) override;

  Attributes::IAttributeProvider& AttributeProvider() override { return *attributeProvider_; }

 private:
  std::unique_ptr<Quorvex::DataServices::Interfaces::IDataService> dataService_;
  std::unique_ptr<Attributes::AttributeProvider> attributeProvider_;
  std::unique_ptr<ISegmentDataProvider> segmentDataProvider_;
  std::unique_ptr<Parse::IParseProvider> parseProvider_;
};

}  // namespace Quorvex::UserAttribution::Segmentation

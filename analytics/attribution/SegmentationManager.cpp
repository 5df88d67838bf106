/*
 * Builds the parts that turn stored attributes and segment rules into a list of segment names,
 * then forwards work to them. GetSegmentData walks the groups and sends each condition text to the
 * parser, which looks values up through the attribute provider. No result is cached here.
 */
#include "analytics/attribution/SegmentationManager.h"

#include "foundation/PrefsDataService.h"

namespace Quorvex::UserAttribution::Segmentation {

// Later parts take references to earlier ones, so the members' declaration order in the class must
// stay: it sets the construction order, and destruction runs backwards.
SegmentationManager::SegmentationManager(Attributes::IAttributeContainer& container, SegmentData segmentData)
    : dataService_(std::make_unique<Quorvex::DataServices::Implementation::PrefsDataService>()),
      attributeProvider_(std::make_unique<Attributes::AttributeProvider>(*dataService_, container)),
      segmentDataProvider_(std::make_unique<SegmentDataProvider>(std::move(segmentData))),
      parseProvider_(std::make_unique<Parse::ParseProvider>(*attributeProvider_)) {}

void SegmentationManager::Initialize(std::function<void()> onInitialize) {
  if (onInitialize) onInitialize();
}

std::vector<std::string> SegmentationManager::GetSegmentData() {
  std::vector<std::string> names;
  for (const SegmentGroup& group : segmentDataProvider_->GetSegmentGroups()) {
    for (const SegmentModel& segment : group.GetSegments()) {
      if (ExecuteCondition(segment.GetCondition())) {
        names.push_back(segment.GetSegment());
        // Later entries of this group are not evaluated; a group without a match adds no name.
        break;
      }
    }
  }
  return names;
}

Attributes::AttributeValue SegmentationManager::CalcAttribute(const std::string& placeholder) {
  return parseProvider_->CalcAttribute(placeholder);
}

bool SegmentationManager::ExecuteCondition(const std::string& condition) {
  return parseProvider_->ExecuteCondition(condition);
}

}  // namespace Quorvex::UserAttribution::Segmentation

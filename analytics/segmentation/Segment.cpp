/*
 * Connects the attribute table to the store, the ad targeting and the analytics. The constructor
 * builds the container, then the manager over it, and adds the groups for the bundles known so
 * far; Initialize starts the manager and subscribes to later changes. A sale activation raises
 * counters and then reports the segments, while a settings update only adds groups.
 */
#include "analytics/segmentation/Segment.h"

#include <set>

#include "analytics/AnalyticsController.h"
#include "analytics/SegmentationSettings.h"
#include "analytics/attribution/CompositeDateAttributeArray.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/attribution/SegmentationManager.h"
#include "analytics/segmentation/IapInstanceAttribute.h"
#include "commerce/OffersSettings.h"
#include "commerce/ads/AdsManager.h"
#include "commerce/store/PurchasesHelper.h"
#include "data/settings/GameSettings.h"
#include "engine/Text.h"

namespace Corvane::Modules::Segmentation {

using Quorvex::UserAttribution::Attributes::CompositeDateAttributeArray;
using Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray;

// The manager is given a reference to the container, so container_ must stay declared before
// manager_: members are built in declaration order and destroyed in reverse.
Segment::Segment()
    : container_(std::make_unique<RuneleafAttributeContainer>()),
      manager_(std::make_unique<Quorvex::UserAttribution::Segmentation::SegmentationManager>(
          *container_, Corvane::Models::Data::Settings::Segmentation::SegmentationSettings::GetData())) {
  FillIappAttribute();
}

void Segment::Initialize(std::function<void()> onInitialize) {
  ++initializeCalls_;
  // The wrapper is needed because the callback may be empty, and calling an empty std::function
  // throws.
  manager_->Initialize([onInitialize] {
    if (onInitialize) onInitialize();
  });
  // Runs again after the constructor's pass, since the bundle list may have grown in between.
  FillIappAttribute();
  settingsUpdate_ = Corvane::Models::Data::Settings::GameSettings::OnUpdate.Add([this] { OnSettingsChange(); });
  saleActivation_ = Corvane::Models::Data::Settings::Store::OffersSettings::OnOfferActivation.Add(
      [this](const Corvane::Modules::Shop::StoreBundleItem& bundle) { TrackSale(&bundle); });
}

void Segment::UpdateSegments() {
  ++updateSegmentsCalls_;
  std::vector<std::string> names = GetSegmentData();
  Corvane::Modules::Ads::AdsManager::Instance()->SetUserSegment(names);
  std::string joined;
  // The separator goes in front of all names but the first: "a" and "b" give "a;b", and a single
  // "a" stays "a".
  for (size_t i = 0; i < names.size(); ++i) joined += (i ? ";" : "") + names[i];
  Corvane::Modules::Analytics::AnalyticsController::Instance()->SetSegment(joined);
}

void Segment::FillIappAttribute() { FillIappAttribute(Corvane::Modules::Purchases::PurchasesHelper::GetAllBundleItems()); }

void Segment::FillIappAttribute(const std::vector<Corvane::Modules::Shop::StoreBundleItem>& bundles) {
  std::set<std::string> seen;
  for (const auto& bundle : bundles) {
    // The set covers repeats within one call; repeats across calls rely on the manager keeping a
    // group that exists.
    if (!seen.insert(bundle.Id).second) continue;
    std::string name = kiln::Text::ToLower(AttributeNames::ForBundle(AttributeNames::kIapInstance, bundle.Id));
    manager_->Add<IapInstanceAttribute>(name, std::make_unique<IapInstanceAttribute>(name));
  }
}

// Groups of bundles that left the list are not removed here, and the segments are not reported
// until the next UpdateSegments.
void Segment::OnSettingsChange() { FillIappAttribute(); }

void Segment::TrackSale(const Corvane::Modules::Shop::StoreBundleItem* bundle) {
  // The subscription passes the address of a reference, so this guards direct callers; a null
  // bundle also skips the report.
  if (!bundle) return;
  if (auto* shows = Get<IntegerDateAttributeArray>(AttributeNames::kIapShows)) shows->Increment();
  if (auto* conversion = Get<CompositeDateAttributeArray>(AttributeNames::kIapConversion)) conversion->ApplyKey(1);
  if (auto* shows = Get<IntegerDateAttributeArray>(AttributeNames::ForBundle(AttributeNames::kIapInstanceShows, bundle->Id)))
    shows->Increment();
  if (auto* conversion =
          Get<CompositeDateAttributeArray>(AttributeNames::ForBundle(AttributeNames::kIapInstanceConversion, bundle->Id)))
    conversion->ApplyKey(1);
  // Comes last so that the conditions are evaluated with the counters just raised.
  UpdateSegments();
}

}  // namespace Corvane::Modules::Segmentation

#pragma once
// The game's one entry point to player attributes and segments. It owns the game's
// attribute container and the segmentation manager over the rules of
// SegmentationSettings; features write attributes through Get<T>(AttributeNames::...),
// the placements test offer conditions through ExecuteCondition, and UpdateSegments
// hands the player's segment names to ad targeting and to the analytics property
// "rl_fb_segment_keywords" (joined with ";").
//
// Made on first use (which may come before the first remote-config synchronisation);
// that reads every stored attribute once, so day buckets move on only at start-up.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/attribution/ISegmentationManager.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/RuneleafAttributeContainer.h"
#include "commerce/store/StoreBundleItem.h"
#include "engine/Event.h"
#include "foundation/Singleton.h"

namespace Corvane::Modules::Segmentation {

class Segment : public Corvane::Utils::Singletons::Singleton<Segment>,
                public Quorvex::UserAttribution::Segmentation::ISegmentationManager {
 public:
  // Starts the segmentation (the callback, when given, runs at once), adds the
  // per-bundle purchase attributes and follows settings updates and sale-offer
  // activations. The game calls it once, without a callback, on the main thread after
  // the first remote-config synchronisation has ended.
  void Initialize(std::function<void()> onInitialize = nullptr) override;
  int InitializeCalls() const { return initializeCalls_; }

  // Recomputes the segments and reports them: the names become the ad targeting
  // keywords and, joined with ";" (empty when there are none), the analytics property.
  // Called at the game scene's start, after a completed level, after a purchase and
  // after a sale-offer activation.
  void UpdateSegments();
  int UpdateSegmentsCalls() const { return updateSegmentsCalls_; }

  std::vector<std::string> GetSegmentData() override { return manager_->GetSegmentData(); }
  Quorvex::UserAttribution::Attributes::AttributeValue CalcAttribute(const std::string& placeholder) override {
    return manager_->CalcAttribute(placeholder);
  }
  bool ExecuteCondition(const std::string& condition) override { return manager_->ExecuteCondition(condition); }

  // One IapInstanceAttribute "iap_<id>" per distinct bundle id, the first bundle of an
  // id in list order; a group that exists is kept.
  void FillIappAttribute(const std::vector<Corvane::Modules::Shop::StoreBundleItem>& bundles);
  // A sale-offer activation: Shows +1 and the kConversion count +1 of "kIap" and of the
  // bundle's own group, where they exist; then UpdateSegments. Nothing without a bundle.
  void TrackSale(const Corvane::Modules::Shop::StoreBundleItem* bundle);

  Quorvex::UserAttribution::Attributes::IAttributeProvider& AttributeProvider() override {
    return manager_->AttributeProvider();
  }

 private:
  friend class Corvane::Utils::Singletons::Singleton<Segment>;
  Segment();

  void FillIappAttribute();
  void OnSettingsChange();

  std::unique_ptr<RuneleafAttributeContainer> container_;
  std::unique_ptr<Quorvex::UserAttribution::Segmentation::ISegmentationManager> manager_;
  kiln::Subscription settingsUpdate_;
  kiln::Subscription saleActivation_;
  int initializeCalls_ = 0;
  int updateSegmentsCalls_ = 0;
};

}  // namespace Corvane::Modules::Segmentation

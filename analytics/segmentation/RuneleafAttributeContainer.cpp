/*
 * Fills the attribute map once, in the constructor, so the table is complete before anyone can ask
 * the container for it. Bind creates an attribute of the requested type and hands it to the map
 * under its name. Plain values, date series and groups go through that same path; only the extra
 * constructor arguments differ. Segment builds its manager on this container and later adds the
 * per-bundle groups through that manager.
 */
#include "analytics/segmentation/RuneleafAttributeContainer.h"

#include "analytics/attribution/AttributeHelper.h"
#include "analytics/attribution/BooleanAttribute.h"
#include "analytics/attribution/CompositeDateAttributeArray.h"
#include "analytics/attribution/DoubleAttribute.h"
#include "analytics/attribution/IntegerAttribute.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/attribution/IntegerTemporaryAttribute.h"
#include "analytics/attribution/StringAttribute.h"
#include "analytics/segmentation/AdRevenueAttribute.h"
#include "analytics/segmentation/AppOpenAdsAttribute.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/AudioAdsAttribute.h"
#include "analytics/segmentation/DeadlockCountsAttribute.h"
#include "analytics/segmentation/EcpmAttribute.h"
#include "analytics/segmentation/HintsAttribute.h"
#include "analytics/segmentation/HintsCurrentCountAttribute.h"
#include "analytics/segmentation/IapAttribute.h"
#include "analytics/segmentation/OfferWallAdsAttribute.h"
#include "analytics/segmentation/RewardedAttribute.h"
#include "analytics/segmentation/SurveyAdsAttribute.h"
#include "analytics/segmentation/UaSourceAttribute.h"

namespace Corvane::Modules::Segmentation {

using namespace Quorvex::UserAttribution::Attributes;
using N = AttributeNames;

namespace {
// T is named by the caller while Args are deduced, so a plain attribute needs no extra arguments
// and a series can pass its flag. The one name becomes both the map key and the attribute's own
// name, which keeps the two from drifting apart.
template <class T, class... Args>
void Bind(AttributeMap& map, const char* name, Args... args) {
  AttributeHelper::BindAttribute(map, name, std::make_unique<T>(name, args...));
}
}  // namespace

RuneleafAttributeContainer::RuneleafAttributeContainer() {
  // A reference, not a copy: the bindings below must land in the member that Attributes() returns.
  AttributeMap& m = attributes_;
  Bind<IntegerAttribute>(m, N::LevelId);
  Bind<IntegerAttribute>(m, N::Coins);
  Bind<DoubleAttribute>(m, N::kLifeTime);
  Bind<StringAttribute>(m, N::DeviceId);
  Bind<BooleanAttribute>(m, N::kDisabledAds);
  // The false is the day-filling flag: days without activity get no entry of their own.
  Bind<IntegerDateAttributeArray>(m, N::kEarnCoins, false);
  Bind<IntegerDateAttributeArray>(m, N::kSpentCoins, false);
  Bind<IntegerDateAttributeArray>(m, N::kLevelsCount, false);
  Bind<IntegerDateAttributeArray>(m, N::kQuestsComplete, false);
  Bind<IntegerDateAttributeArray>(m, N::kDailyLevels, false);
  Bind<IntegerDateAttributeArray>(m, N::kDailyChests, false);
  Bind<IntegerDateAttributeArray>(m, N::kStarBoxes, false);
  // Groups take just a name here because their own constructors create the children, as
  // RewardedAttribute does with its seven series.
  Bind<RewardedAttribute>(m, N::Rewarded);
  Bind<OfferWallAdsAttribute>(m, N::kOfferWallAds);
  Bind<AudioAdsAttribute>(m, N::kAudioAds);
  Bind<SurveyAdsAttribute>(m, N::kSurveyAds);
  Bind<AppOpenAdsAttribute>(m, N::kAppOpenAds);
  Bind<UaSourceAttribute>(m, N::kUASource);
  Bind<HintsAttribute>(m, N::Hints);
  Bind<HintsCurrentCountAttribute>(m, N::kHintsCurrentCount);
  Bind<AdRevenueAttribute>(m, N::kAdRevenue);
  Bind<DeadlockCountsAttribute>(m, N::kDeadlockCounts);
  Bind<IapAttribute>(m, N::kIap);
  Bind<EcpmAttribute>(m, N::kEcpm);
  Bind<CompositeDateAttributeArray>(m, N::kSessions, false);
  // The one binding that passes true. Switching it to false would make this series count active
  // days like the others.
  Bind<IntegerDateAttributeArray>(m, N::kDailyActive, true);
  Bind<BooleanAttribute>(m, N::kUpdateShowedWithoutOrder);
  Bind<IntegerTemporaryAttribute>(m, N::kInterstitialShowsCountInThisSession, 0);
  Bind<IntegerAttribute>(m, N::kVevovaDivozCount);
  Bind<IntegerDateAttributeArray>(m, N::kVevovaDivozUse, false);
  Bind<IntegerDateAttributeArray>(m, N::kDailyLevelStars, false);
  Bind<IntegerTemporaryAttribute>(m, N::kShopTime, 0);
  Bind<IntegerDateAttributeArray>(m, N::kFreeCookies, false);
}

}  // namespace Corvane::Modules::Segmentation

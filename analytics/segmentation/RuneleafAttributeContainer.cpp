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
template <class T, class... Args>
void Bind(AttributeMap& map, const char* name, Args... args) {
  AttributeHelper::BindAttribute(map, name, std::make_unique<T>(name, args...));
}
}  // namespace

RuneleafAttributeContainer::RuneleafAttributeContainer() {
  AttributeMap& m = attributes_;
  Bind<IntegerAttribute>(m, N::LevelId);
  Bind<IntegerAttribute>(m, N::Coins);
  Bind<DoubleAttribute>(m, N::LifeTime);
  Bind<StringAttribute>(m, N::DeviceId);
  Bind<BooleanAttribute>(m, N::DisabledAds);
  Bind<IntegerDateAttributeArray>(m, N::EarnCoins, false);
  Bind<IntegerDateAttributeArray>(m, N::SpentCoins, false);
  Bind<IntegerDateAttributeArray>(m, N::LevelsCount, false);
  Bind<IntegerDateAttributeArray>(m, N::QuestsComplete, false);
  Bind<IntegerDateAttributeArray>(m, N::DailyLevels, false);
  Bind<IntegerDateAttributeArray>(m, N::DailyChests, false);
  Bind<IntegerDateAttributeArray>(m, N::StarBoxes, false);
  Bind<RewardedAttribute>(m, N::Rewarded);
  Bind<OfferWallAdsAttribute>(m, N::OfferWallAds);
  Bind<AudioAdsAttribute>(m, N::AudioAds);
  Bind<SurveyAdsAttribute>(m, N::SurveyAds);
  Bind<AppOpenAdsAttribute>(m, N::AppOpenAds);
  Bind<UaSourceAttribute>(m, N::UASource);
  Bind<HintsAttribute>(m, N::Hints);
  Bind<HintsCurrentCountAttribute>(m, N::HintsCurrentCount);
  Bind<AdRevenueAttribute>(m, N::AdRevenue);
  Bind<DeadlockCountsAttribute>(m, N::DeadlockCounts);
  Bind<IapAttribute>(m, N::Iap);
  Bind<EcpmAttribute>(m, N::Ecpm);
  Bind<CompositeDateAttributeArray>(m, N::Sessions, false);
  Bind<IntegerDateAttributeArray>(m, N::DailyActive, true);
  Bind<BooleanAttribute>(m, N::UpdateShowedWithoutOrder);
  Bind<IntegerTemporaryAttribute>(m, N::InterstitialShowsCountInThisSession, 0);
  Bind<IntegerAttribute>(m, N::VevovaDivozCount);
  Bind<IntegerDateAttributeArray>(m, N::VevovaDivozUse, false);
  Bind<IntegerDateAttributeArray>(m, N::DailyLevelStars, false);
  Bind<IntegerTemporaryAttribute>(m, N::ShopTime, 0);
  Bind<IntegerDateAttributeArray>(m, N::FreeCookies, false);
}

}  // namespace Corvane::Modules::Segmentation

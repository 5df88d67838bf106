/*
 * Keeps the roulette's player state and rules: free and ad-paid spins, timed recovery, the spin
 * sale, the weighted draw and the reminder. Counts and dates live in PlayerPrefs and are read back
 * at each use; the running timer and the sale counter live in Runtime and are not saved. The
 * free-spin setter is the hub: spending and recovery go through it, and it starts or stops the
 * cycle, saves, and raises the event that refreshes the button and may start a sale. A draw has
 * two steps: CalculatePrizeData picks the sector, and the function it returns grants the prize.
 */
#include "meta/roulette/ZavaruZuvudSettings.h"

#include <algorithm>
#include <string>

#include "analytics/attribution/IntegerAttribute.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "shell/TimerController.h"
#include "shell/screens/GameScreenHelper.h"

namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {

namespace {
using Corvane::Models::PlayerItem;
using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Modules::Segmentation::AttributeNames;
using Corvane::Modules::Segmentation::Segment;
using Corvane::Modules::Timer::TimerController;
using Corvane::Utils::PlayerPrefsExtensions;
constexpr const char* Tag = "[ZavaruZuvudSettings] ";
constexpr const char* kDrawStream = "roulette";

// A date never stored reads as MinValue, which lies in the past for the comparisons here: no sale
// runs, no delay holds, no recovery cycle is under way.
kiln::DateTime StoredDate(const char* key) { return PlayerPrefsExtensions::GetDateTime(key, kiln::DateTime::MinValue()); }

bool PaymentItemPresent(const Corvane::Modules::Shop::StoreBundleItem& item) {
  return !item.Id.empty() && !item.Containers.empty();
}

// The attributes live in the segmentation, which reads the settings registry: while
// the registry is being built (its first refresh) they are left for the next write.
template <class Attribute, class Write>
void WriteAttribute(const char* name, Write write) {
  if (Corvane::Models::Data::Settings::GameSettings::IsNull()) return;
  if (auto* attribute = Segment::Instance().Get<Attribute>(name)) write(*attribute);
}
}  // namespace

struct ZavaruZuvudSettings::Runtime {
  std::shared_ptr<Corvane::Modules::Timer::Timer> timer;
  kiln::Subscription tick;
  int salesStarted = 0;
  bool saleTriggersSubscribed = false;
  kiln::Subscription hintsChanged, spinsChanged;
};

ZavaruZuvudSettings::ZavaruZuvudSettings()
    : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_didera_bonus_settings_v2", false, "GamePlay"}),
      runtime_(std::make_shared<Runtime>()) {}

// ---- State ----------------------------------------------------------------------

bool ZavaruZuvudSettings::Unlocked() const {
  // With UnlockLevel 10 the roulette opens once UnlockedLevelId is 9.
  return Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId() + 1 >= UnlockLevel;
}

int ZavaruZuvudSettings::SpinsCount() const { return kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::kVevovaDivozCount, MaxFreeSpins); }

// Negative counts become 0, but nothing caps the top: a count above MaxFreeSpins is kept and
// simply has no recovery running.
void ZavaruZuvudSettings::SpinsCount(int count) {
  const int value = std::max(0, count);
  const int old = SpinsCount();
  // Recovery is set before the event below, because TryActivateSale, which listens to it, reads
  // the cycle's end.
  if (value < MaxFreeSpins) StartRecovery();
  else StopRecovery();
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kVevovaDivozCount, value);
  kiln::PlayerPrefs::Save();
  WriteAttribute<Quorvex::UserAttribution::Attributes::IntegerAttribute>(
      AttributeNames::kVevovaDivozCount, [value](auto& attribute) { attribute.SetValue(value); });
  SpinsCountChanged.Raise();
  // A gain in free spins, whether from 0 to 1 or from 2 to 5, refills the ad-paid spins; spending
  // does not. The comparison needs old to be read before the new count is stored.
  if (value > old && MaxRewardedSpins != kInfinity) {
    kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kDideraRewardedSpinsCount, MaxRewardedSpins);
    kiln::PlayerPrefs::Save();
    RewardedSpinsCountChanged.Raise();
  }
}

int ZavaruZuvudSettings::RewardedSpinsCount() const {
  return kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::kDideraRewardedSpinsCount, MaxRewardedSpins);
}

bool ZavaruZuvudSettings::AreRewardedSpinsAllowed() const {
  return MaxRewardedSpins == kInfinity || RewardedSpinsCount() > 0;
}

int ZavaruZuvudSettings::ProbabilityShift() const {
  return kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::kDideraProbabilityChangeValue, ProbabilityChangeInitialValue);
}

kiln::DateTime ZavaruZuvudSettings::RecoveryCycleFinish() const {
  return StoredDate(PlayerPrefsKeys::kDideraSpinRecoveryCycleFinish);
}

// ---- Recovery ---------------------------------------------------------------------

long long ZavaruZuvudSettings::CycleSeconds() const {
  // At least one second, since RecoverSpins divides by it.
  return std::max<long long>(1, static_cast<long long>(SpinRecoveryCycleInMinutes) * 60);
}

void ZavaruZuvudSettings::StartRecovery() {
  const kiln::DateTime now = kiln::DateTime::Now();
  // A cycle still running keeps its end: spending a second spin ten minutes into a cycle does not
  // put the first recovery off.
  if (RecoveryCycleFinish() < now)
    PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::kDideraSpinRecoveryCycleFinish,
                                       now.AddSeconds(static_cast<double>(CycleSeconds())));
  StartTimer();
}

void ZavaruZuvudSettings::StopRecovery() {
  PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::kDideraSpinRecoveryCycleFinish, kiln::DateTime::MinValue());
  runtime_->tick.Reset();
  if (runtime_->timer) {
    if (auto* timers = TimerController::Instance()) timers->RemoveTimer(*runtime_->timer);
    runtime_->timer.reset();
  }
}

void ZavaruZuvudSettings::StartTimer() {
  runtime_->tick.Reset();
  auto* timers = TimerController::Instance();
  // A timer of an earlier cycle would be joined by key with its old end.
  if (timers)
    if (auto old = timers->Find(kRecoveryTimerId)) timers->RemoveTimer(*old);
  runtime_->timer.reset();
  // A cycle already over is recovered here rather than through a timer that would
  // report its end from inside its own start.
  if (RecoveryCycleFinish() <= kiln::DateTime::Now()) {
    RecoverSpins();
    return;
  }
  // Without a timer controller nothing ticks, but the end stays stored and RecoveryStartUp can
  // credit the spins later.
  if (!timers) return;
  runtime_->timer = timers->PlayTimer(
      kRecoveryTimerId, RecoveryCycleFinish(), [this](long long seconds) { OnRecoveryTick(seconds); }, false,
      runtime_->tick);
}

void ZavaruZuvudSettings::OnRecoveryTick(long long seconds) {
  if (seconds >= 0) {
    SpinRecoveryTimerUpdate.Raise(seconds);
    return;
  }
  // The handles are dropped first: RecoverSpins may start the next timer through the SpinsCount
  // setter, and clearing them afterwards would throw that one away.
  runtime_->tick.Reset();
  runtime_->timer.reset();
  RecoverSpins();
}

// Credits the cycle that has just ended and any further ones completed since. With 1800-second
// cycles and an end 4000 seconds ago, gone is 4000 / 1800 + 1 = 3 and toNext is 1800 - 400 = 1400,
// so the next end falls 5400 seconds after the old one. A real end must be stored: MinValue would
// count as a huge number of finished cycles.
void ZavaruZuvudSettings::RecoverSpins() {
  const long long cycle = CycleSeconds();
  const kiln::DateTime now = kiln::DateTime::Now();
  const long long elapsed = (now - RecoveryCycleFinish()).Ticks() / kiln::TimeSpan::kTicksPerSecond;
  const long long gone = std::max<long long>(0, elapsed) / cycle + 1;
  const long long toNext = elapsed >= 1 ? cycle - elapsed % cycle : cycle;
  // The next end stays on the grid of the old one.
  PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::kDideraSpinRecoveryCycleFinish,
                                     now.AddSeconds(static_cast<double>(toNext)));
  // The new end is stored before this call: the setter keeps it while the count is below the
  // maximum and clears it otherwise. The sum is capped before it is narrowed to int.
  const long long grown = static_cast<long long>(SpinsCount()) + gone * FreeSpinsPerCycleWillBeAdded;
  SpinsCount(static_cast<int>(std::min<long long>(MaxFreeSpins, grown)));
}

// Picks recovery up after a settings update: an end that has passed, perhaps while the game was
// closed, is credited at once, a missing end starts a fresh cycle, and an end still ahead only
// gets its timer back.
void ZavaruZuvudSettings::RecoveryStartUp() {
  if (SpinsCount() >= MaxFreeSpins) return;
  const kiln::DateTime finish = RecoveryCycleFinish();
  if (finish != kiln::DateTime::MinValue() && finish <= kiln::DateTime::Now()) {
    RecoverSpins();
    return;
  }
  if (finish == kiln::DateTime::MinValue())
    PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::kDideraSpinRecoveryCycleFinish,
                                       kiln::DateTime::Now().AddSeconds(static_cast<double>(CycleSeconds())));
  StartTimer();
}

// ---- Sale -------------------------------------------------------------------------

bool ZavaruZuvudSettings::IsSaleActive() const { return SaleFinishTime() > kiln::DateTime::Now(); }

kiln::DateTime ZavaruZuvudSettings::SaleFinishTime() const { return StoredDate(PlayerPrefsKeys::kDideraSaleFinish); }

void ZavaruZuvudSettings::SaleFinishTime(kiln::DateTime finish) {
  PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::kDideraSaleFinish, finish);
}

void ZavaruZuvudSettings::ActivateSaleDelay(kiln::DateTime start) {
  PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::kDideraSaleDelayFinish, start.AddMinutes(SaleDelayInMinutes));
}

const Corvane::Modules::Shop::StoreBundleItem& ZavaruZuvudSettings::CurrentPaymentItem() const {
  return IsSaleActive() ? SalePaymentItem : PaymentItem;
}

void ZavaruZuvudSettings::EnsureSaleTriggers() {
  // TryActivateSale is itself the handler added here, so without the flag each event would
  // subscribe it again.
  if (runtime_->saleTriggersSubscribed) return;
  runtime_->saleTriggersSubscribed = true;
  runtime_->hintsChanged = Corvane::Models::Data::PlayerInventory::Instance().HintsCountChanged.Add([this] { TryActivateSale(); });
  runtime_->spinsChanged = SpinsCountChanged.Add([this] { TryActivateSale(); });
}

void ZavaruZuvudSettings::TryActivateSale() {
  EnsureSaleTriggers();
  if (!Unlocked() || IsSaleActive()) return;
  if (Corvane::Screens::GameScreenHelper::SelectedLevelType == Corvane::Models::Data::LevelInfo::LevelType::DailyLevel)
    return;
  const kiln::DateTime now = kiln::DateTime::Now();
  if (now < StoredDate(PlayerPrefsKeys::kDideraSaleDelayFinish)) return;
  if (SpinsCount() > 0) return;
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  for (PlayerItem hint : {PlayerItem::Rocket, PlayerItem::Wand, PlayerItem::Lightning})
    if (inventory.IsHintUnlocked(hint) && inventory.HintCount(hint) > 0) return;
  // The sale has to fit in before the next free spin: a 60-minute sale does not start with 40
  // minutes left on the cycle. With no cycle running the difference is negative, which stops it
  // too.
  if (RecoveryCycleFinish() - now < kiln::TimeSpan::FromMinutes(SaleActivityInMinutes)) return;
  if (runtime_->salesStarted >= SalesPerSession) return;
  ++runtime_->salesStarted;
  const kiln::DateTime finish = now.AddMinutes(SaleActivityInMinutes);
  SaleFinishTime(finish);
  // The pause runs from the sale's end: with a 60-minute sale and a 120-minute delay, the next can
  // start 180 minutes from now at the earliest.
  PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::kDideraSaleDelayFinish, finish.AddMinutes(SaleDelayInMinutes));
  kiln::Log::Info(std::string(Tag) + "a spin sale runs until " + finish.ToString());
  SaleActivated.Raise();
}

// ---- Draw -------------------------------------------------------------------------

std::vector<int> ZavaruZuvudSettings::PrizeWeights(int shift) const {
  int cheap = 0, rich = 0;
  for (const ZavaruZuvudInfo& prize : BonusInfos) {
    if (prize.KindType() == DideraKindType::Cheap) ++cheap;
    if (prize.KindType() == DideraKindType::Rich) ++rich;
  }
  // The shift is shared out within each kind and remainders are dropped: shift 10 with three Cheap
  // prizes and one Rich takes 3 from each Cheap weight and adds 10 to the Rich one, so a Cheap 30
  // becomes 27 and a Rich 5 becomes 15.
  const int cheapModifier = cheap > 0 ? shift / cheap : 0;
  const int richModifier = rich > 0 ? shift / rich : 0;
  std::vector<int> weights;
  weights.reserve(BonusInfos.size());
  for (const ZavaruZuvudInfo& prize : BonusInfos) {
    int weight = prize.Probability;
    if (prize.KindType() == DideraKindType::Rich) weight += richModifier;
    if (prize.KindType() == DideraKindType::Cheap) weight -= cheapModifier;
    weights.push_back(std::max(0, weight));
  }
  return weights;
}

// Treats the weights as consecutive ranges of tickets counted from 1. With {0, 20, 30}, ticket 20
// gives sector 1, while ticket 21 is reduced to 1 and gives sector 2; the zero weight cannot win.
// A ticket past the total, as when all weights are 0, falls to sector 0.
int ZavaruZuvudSettings::WinningSector(const std::vector<int>& weights, int ticket) {
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] >= ticket) return static_cast<int>(i);
    ticket -= weights[i];
  }
  return 0;
}

ZavaruZuvudSettings::PrizeData ZavaruZuvudSettings::CalculatePrizeData() {
  if (BonusInfos.empty()) {
    kiln::Log::Error(std::string(Tag) + "no prizes to draw from; the spin grants nothing");
    return {0, [](bool fromRewarded) { ApplyZavaruZuvud.Raise(ZavaruZuvudInfo{"None", "None", 0, 0}, fromRewarded); }};
  }
  const std::vector<int> weights = PrizeWeights(ProbabilityShift());
  long long total = 0;
  for (int weight : weights) total += weight;
  // The + 1 makes tickets start at 1; a ticket of 0 would let a sector of weight 0 win.
  const int ticket = kiln::Random::Range(kiln::Random::Stream(kDrawStream), 0, static_cast<int>(std::min<long long>(total, INT32_MAX))) + 1;
  const int index = WinningSector(weights, ticket);
  // The prize is copied into the returned function, so a settings update while the wheel turns
  // does not change what was won.
  ZavaruZuvudInfo prize = BonusInfos[static_cast<size_t>(index)];
  return {index, [this, prize](bool fromRewarded) { ApplyPrize(prize, fromRewarded); }};
}

// A Cheap win raises the shift that later draws use, and a Rich win sets it to 0; other kinds
// leave it alone. With an increment of 5, three Cheap wins from 0 make it 15.
void ZavaruZuvudSettings::ApplyPrize(const ZavaruZuvudInfo& prize, bool fromRewarded) {
  if (prize.KindType() == DideraKindType::Rich) {
    kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kDideraProbabilityChangeValue, 0);
  } else if (prize.KindType() == DideraKindType::Cheap) {
    kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kDideraProbabilityChangeValue, ProbabilityShift() + ProbabilityChangeIncrement);
  }
  kiln::PlayerPrefs::Save();
  kiln::Log::Info(std::string(Tag) + "won " + prize.ToString());
  ApplyZavaruZuvud.Raise(prize, fromRewarded);
}

void ZavaruZuvudSettings::SpinSpent(bool fromRewarded) {
  if (!fromRewarded) {
    SpinsCount(SpinsCount() - 1);
  } else if (MaxRewardedSpins != kInfinity) {
    kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kDideraRewardedSpinsCount, std::max(0, RewardedSpinsCount() - 1));
    kiln::PlayerPrefs::Save();
    RewardedSpinsCountChanged.Raise();
  }
  WriteAttribute<Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray>(
      AttributeNames::kVevovaDivozUse, [](auto& attribute) { attribute.Increment(); });
}

int ZavaruZuvudSettings::DialogLastOpenLevel() const {
  return kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::kDideraDialogLastOpenLevel, UnlockLevel);
}

// A true answer uses the reminder up by storing the level. With an interval of 5 and a last level
// of 20, level 25 gives false and 26 gives true; the next comes at 32 at the earliest.
bool ZavaruZuvudSettings::TakeReminder() {
  if (ReminderInfo.RemindTimeInSeconds <= 0 || SpinsCount() <= 0) return false;
  const int unlocked = Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId();
  if (unlocked - DialogLastOpenLevel() <= ReminderInfo.LevelIntervalForRemind) return false;
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kDideraDialogLastOpenLevel, unlocked);
  kiln::PlayerPrefs::Save();
  return true;
}

// ---- Settings lifecycle -----------------------------------------------------------

bool ZavaruZuvudSettings::ConfigUsable() const {
  return PaymentItemPresent(PaymentItem) && PaymentItemPresent(SalePaymentItem) && SpinRecoveryCycleInMinutes > 0 &&
         !BonusInfos.empty();
}

bool ZavaruZuvudSettings::CheckAndFixConfig() {
  if (ConfigUsable()) return false;
  kiln::Log::Warning(std::string(Tag) +
                     "the roulette settings lack a payment item, a recovery cycle above 0 or prizes; the layer that "
                     "gave them is dropped");
  // Re-layering runs Update, and with it this check, on the layer below; it stops
  // when no layer is left to drop.
  Base::RemoteConfigUtils::DeleteConfigFile(*this, true);
  return true;
}

void ZavaruZuvudSettings::Update() {
  RemoteConfigSettings::Update();
  // After a drop the nested Update has already gone through its own check, so this pass ends
  // without starting recovery a second time.
  if (CheckAndFixConfig()) return;
  RecoveryStartUp();
}

}  // namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud

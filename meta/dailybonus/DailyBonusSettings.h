#pragma once
// The daily bonus: pages of reward cards claimed in order, one page per cooldown
// period. Holds the feature's rules over the state the player inventory stores
// (the page, its claimed index, the claim time of its first card and its cooldown).
//
// Settings JSON without pages (no "Positions", or an empty list) does not apply: the
// layer is dropped and the next one below is used.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "engine/DateTime.h"
#include "meta/dailybonus/DailyBonusGroup.h"
#include "meta/rewards/ReceiveItemInfo.h"

namespace Corvane::Models::Data::Settings::DailyBonus {

namespace Base = Corvane::Models::Data::Settings::Base;

class DailyBonusSettings : public Base::RemoteConfigSettings<DailyBonusSettings> {
 public:
  // The countdown to the end of the cooldown, on local time.
  static constexpr const char* kTimerName = "daily_bonus_timer";
  // The random stream pages are drawn from.
  static constexpr const char* kRandomStream = "DailyBonus";

  DailyBonusSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_daily_bonus_settings_v2", false, ""}) {}

  // Unlocked when the unlocked level id + 1 reaches this...
  int MinUnlockedLevel = 0;
  // ... and the session number reaches this.
  int StartSession = 0;
  // Seconds from claiming a page's first card until a new page can be drawn.
  int Cooldown = 0;
  // Locked cards show their contents too.
  bool ShowAllRewards = true;
  // Locked cards show their header (price, watch-ad mark).
  bool ShowLockedHeaderType = false;
  // The pages; the first is the page before any is drawn.
  std::vector<Corvane::Modules::DailyBonus::DailyBonusGroup> Positions;

  bool ApplyJson(std::string_view json) override;

  bool Unlocked() const;
  // The claim time of the stored page's first card plus its frozen cooldown.
  static kiln::DateTime CompleteTime();
  // The complete time is earlier than local now.
  static bool IsCooldownOver();
  // Cards claimed on the stored page as the sticker counts them: none once the
  // cooldown is over, else the claimed index + 1.
  static int ClaimedCount();
  // The stored page still has a card to claim.
  static bool HasUnclaimedCard();

  // Draws a page other than the stored one (the same one when there is only one) and
  // stores it, unclaimed, with the current cooldown. False, and nothing stored, when
  // there are no pages.
  bool GeneratePage() const;

  // Grants card `index` of the stored page when it is the next to claim: stores its
  // rewards (silently, source DailyBonus), reports the claim and advances the claimed
  // index; the page's first card also starts the cooldown. Answers the items granted,
  // or nothing (and nothing changes) when the card is not the next one.
  std::optional<std::vector<Corvane::Modules::Rewards::ReceiveItemInfo>> ClaimCard(int index,
                                                                                   const std::string& placement) const;
};

KILN_FIELDS(DailyBonusSettings, MinUnlockedLevel, StartSession, Cooldown, ShowAllRewards, ShowLockedHeaderType,
            Positions)

}  // namespace Corvane::Models::Data::Settings::DailyBonus

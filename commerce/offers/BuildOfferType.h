#pragma once
// The in-build offer ids: the member names.
#include "engine/EnumNames.h"

namespace Corvane::Modules::Offers::InBuild {

KILN_ENUM(BuildOfferType, int, PiggyBankDialog = 0, DailyBonusDialog = 1, QuestDialog = 2, FreeCoinsDialog = 3,
          UpdateDialog = 4, CurrentLongTermOfferDialog = 5, NoAdsDialog = 6, WelcomeGiftDialog = 7,
          ZavaruZuvudDialog = 8, RateUsDialog = 9, RewardDialog = 10)

}  // namespace Corvane::Modules::Offers::InBuild

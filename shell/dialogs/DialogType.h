#pragma once
// The dialog kinds. Member names are reported to analytics and embedded in preference
// keys, so they are part of the external vocabulary.
#include "engine/EnumNames.h"

namespace Corvane::Dialogs {

KILN_ENUM(DialogType, int, None = 0, Loading = 1, LevelComplete = 2, Dictionary = 3, WordDescription = 4,
          Tutorial = 5, CheatPanel = 6, Chapters = 7, Shop = 8, Notification = 9, DailyBonus = 10,
          GameBoostInfo = 11, ZavaruZuvud = 12, PiggyBank = 13, ReceiveItems = 14, ExtraWords = 15,
          CustomSale = 16, RateUs = 17, LockScreen = 18, DailyLevelOpenChest = 19, DailyLevelIntro = 20,
          DailyLevelTutorial = 21, DailyLevelChestInfo = 22, Waiting = 23, RewardedCoinsButtonConfirmation = 24,
          ExtraCoinsOffer = 25, WelcomeGift = 26, Quest = 27, SimpleReceiveItems = 28, Exit = 29,
          TermsOfUse = 30, Update = 31, OffersSet = 32, NoAds = 33, Reward = 34, Prediction = 35,
          RejectionConfirmation = 36)

}  // namespace Corvane::Dialogs

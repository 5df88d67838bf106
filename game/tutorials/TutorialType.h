#pragma once
// The tutorial catalogue. The member name is part of the stored done flag and of the
// tutorial's message key.
#include "engine/EnumNames.h"

namespace Corvane::Tutorials {

KILN_ENUM(TutorialType, int, None = 0, ExtraWordsCouldronButton = 1, ZavaruZuvudButton = 2, LightingHintButton = 3,
          WandHintButton = 4, StarsBonusBox = 5, RocketHintButton = 6, PlayButton = 7, MagicWand = 8,
          DailyLevelPlay = 9, DailyLevelNavigation = 10, PiggyBank = 11, DeadlineZavaruZuvudButton = 12,
          DeadlineLightingHintButton = 13, DeadlineWandHintButton = 14, DeadlineRocketHintButton = 15,
          CursedWordCrosswordMechanic = 16, TarotCardCrosswordMechanic = 17,
          CoinMidasCrosswordMechanicFirstStep = 18, CoinMidasCrosswordMechanicSecondStep = 19,
          CoinMidasCrosswordMechanicThirdStep = 20, TutorialBlockScreen = 21, QuestActivation = 22,
          FireflyHintFirstStep = 23, FireflyHintSecondStep = 24, RewardedCoinsButton = 25,
          DeadlineRewardedCoinsButton = 26, Prediction = 27, DideraReminder = 28)

}  // namespace Corvane::Tutorials

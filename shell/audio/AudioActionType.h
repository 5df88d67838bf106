/*
 * Gives each kind of sound effect a name and a fixed number. The audio catalogue matches its
 * entries against the member names as text, while AudioActionView holds a member and hands it to
 * the audio controller. Renaming a member therefore means renaming it in the catalogue too;
 * otherwise the entry is left out with a warning and its sound is not built.
 */
#pragma once
// What a sound request asks for. The member names are what the game requests; which
// clip each plays is scene data.
#include "engine/EnumNames.h"

namespace Corvane::Audio {

// None is the one negative value and what an AudioActionView holds until the scene assigns
// another. The numbers run from 0 to 83 with no member for 11, so a counting loop would meet a
// value without a name; the catalogue goes through kiln::EnumValues instead. A member added at the
// end leaves the present numbers as they are.
KILN_ENUM(AudioActionType, int, None = -1, Default = 0, Shuffle = 1, WordSuccessFly = 2, WordFailed = 3,
          WordBonus = 4, WordAlreadyFound = 5, HintLighting = 6, HintRocketBlast = 7, WordSuccessFinish = 8,
          HintRocketStart = 9, SelectCharacter = 10, Store = 12, Close = 13, DideraOpen = 14, DideraSpin = 15,
          DideraStop = 16, DideraClick = 17, GameplayClick = 18, Back = 19, PlayClick = 20, ShuffleClick = 21,
          HintWandSmash = 22, DialogDictionaryOpen = 23, DialogTutorialOpen = 24, DialogDictionaryClose = 25,
          DialogTutorialClose = 26, StarBoxEventPlayButton = 27, StarBoxEventStarShow = 28,
          StarBoxEventStarFly = 29, StarBoxEventStarFlyFinish = 30, StarBoxEventBoxIconJump = 31,
          StarBoxEventBoxFly = 32, StarBoxEventBoxOpen = 33, StarBoxEventBoxItemFly = 34, CoinsFly = 35,
          CoinsFlyFinish = 36, CoinsFlyClick = 37, SettingsSwitch = 38, SettingsDefault = 39,
          NavigationPanelClick = 40, BuyClick = 41, ChaptersClick = 42, SpecialOfferClick = 43,
          SpecialOfferShow = 44, DailyBonusClick = 45, DailyBonusShow = 46, DailyBonusSpin = 47,
          DailyBonusSpinClick = 48, DailyBonusSpinStop = 49, HintWandClick = 50, ChaptersScroll = 51,
          ChaptersUnlock = 52, DailyLevelStarShow = 53, DailyLevelStarFly = 54, DailyLevelStarFlyFinish = 55,
          CursedWordShow = 56, CursedWordFly = 57, CursedWordOpen = 58, CoinMidasShow = 59, CoinMidasFly = 60,
          CoinMidasOpen = 61, TarotCardShow = 62, TarotCardFly = 63, TarotCardOpenCell = 64, QuestBirdShow = 65,
          QuestBirdFly = 66, QuestBirdDown = 67, QuestBirdHide = 68, QuestBirdClick = 69,
          QuestCounterGameShow = 70, QuestCounterMenuFlyFinish = 71, QuestCounterMenuFly = 72,
          QuestDialogProgress = 73, NotificationWithIconShow = 74, NotificationWithIconHide = 75,
          FireflyShow = 76, FireflyOpen = 77, ItemRewardFly = 78, ItemRewardFlyFinish = 79, DailyBonusOpen = 80,
          DailyBonusClose = 81, DailyBonusFlip = 82, DailyBonusOpenFlip = 83)

}  // namespace Corvane::Audio

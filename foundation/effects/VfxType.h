#pragma once
// The kind of a pooled short effect: the key under which the effect pool keeps it.
#include "engine/EnumNames.h"

namespace Corvane::Views::VFX {

KILN_ENUM(VfxType, int, None = 0, GameHintLighting = 1, GameHintRocket = 2, GameHintWand = 3, GameCharacterFly = 4,
          GameCharacterAccept = 5, CollectItems = 6, ChapterUnlock = 7, DailyLevelCollectIngredients = 8,
          DailyLevelCollectStars = 9, DailyLevelCollectKeys = 10, PiggyBankCollectCoin = 11,
          PiggyBankCollectCoinFail = 12, CrosswordMechanicsTarotCardStrike = 13,
          CrosswordMechanicsCursedWordStrike = 14, CrosswordMechanicsCoinMidasStrike = 15,
          CrosswordMechanicsCoinMidasWave = 16, CrosswordMechanicsTarotCardHideVfx = 17,
          CrosswordMechanicsCursedWordHideVfx = 18, CrosswordMechanicsCoinMidasHideVfx = 19, GameHintFirefly = 50,
          QuestTaskCounter = 100, QuestActivation = 101, QuestCollectTaskProgress = 102)

}  // namespace Corvane::Views::VFX

#pragma once
// One chapter of the level list: its 0-based number, how many levels it holds and the
// coins granted when the player reaches it.
#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::Chapters {

struct ChapterInfo {
  int Index = 0;
  int LevelsCount = 0;
  int CoinsGift = 0;
};
KILN_FIELDS(ChapterInfo, Index, LevelsCount, CoinsGift)

}  // namespace Corvane::Models::Data::Settings::Chapters

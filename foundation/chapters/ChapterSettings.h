#pragma once
// The build's background pictures per chapter, on the main screen and on the game
// screen: a data asset shared by the views that show them.
#include <map>

#include "engine/ui/Sprite.h"

namespace Corvane::Modules::Chapters {

struct ChapterResourcesInfo {
  kiln::SpritePtr MainScreenSprite;
  kiln::SpritePtr GameScreenSprite;
};

class ChapterSettings {
 public:
  std::map<int, ChapterResourcesInfo> chapterResources_;

  // The chapter's entry. Every chapter asked for should have one: a missing one is
  // logged and answers an entry without pictures.
  ChapterResourcesInfo GetChapterResources(int chapterId) const;
};

}  // namespace Corvane::Modules::Chapters

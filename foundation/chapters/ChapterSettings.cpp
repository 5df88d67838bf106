/*
 * Looks up the pictures by chapter id and returns a copy, so a missing chapter can be answered
 * with an empty entry that is not added to the map.
 */
#include "foundation/chapters/ChapterSettings.h"

#include <string>

#include "engine/Log.h"

namespace Corvane::Modules::Chapters {

ChapterResourcesInfo ChapterSettings::GetChapterResources(int chapterId) const {
  auto found = chapterResources_.find(chapterId);
  if (found != chapterResources_.end()) return found->second;
  kiln::Log::Error("[ChapterSettings] no pictures for the chapter " + std::to_string(chapterId));
  return {};
}

}  // namespace Corvane::Modules::Chapters

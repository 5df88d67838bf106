/*
 * Checks the chapter list after each update and answers which chapter a level belongs to. Update
 * has to finish before ChapterMaxLevel is asked, since that reads the running sums rebuilt at its
 * end, while ChapterByLevel walks the list itself.
 */
#include "meta/chapters/ChaptersSettings.h"

#include <algorithm>
#include <string>

#include "data/settings/RemoteConfigUtils.h"
#include "engine/Log.h"

namespace Corvane::Models::Data::Settings::Chapters {

void ChaptersSettings::Update() {
  RemoteConfigSettings::Update();
  if (!IsValid()) {
    // Re-layering runs Update, and with it this check, on the layer below; it stops
    // when no layer is left to delete.
    Base::RemoteConfigUtils::DeleteConfigFile(*this, true);
  }
  // Built from whatever list is left after a deletion, so the sums match Chapters.
  RebuildLevelCounts();
}

bool ChaptersSettings::IsValid() const {
  if (Chapters.empty()) {
    kiln::Log::Warning("[ChaptersSettings] the chapter list is empty; the layer that gave it is deleted");
    return false;
  }
  for (size_t i = 0; i < Chapters.size(); ++i) {
    if (Chapters[i].Index == static_cast<int>(i)) continue;
    kiln::Log::Warning("[ChaptersSettings] the chapter at position " + std::to_string(i) + " has the Index " +
                       std::to_string(Chapters[i].Index) + "; the layer that gave it is deleted");
    return false;
  }
  return true;
}

void ChaptersSettings::RebuildLevelCounts() {
  cumulativeLevels_.clear();
  int sum = 0;
  for (const ChapterInfo& chapter : Chapters) {
    sum += chapter.LevelsCount;
    cumulativeLevels_.push_back(sum);
  }
}

int ChaptersSettings::ChapterByLevel(int levelId) const {
  const int n = static_cast<int>(Chapters.size());
  for (int i = 0; i < n; ++i) {
    // The last chapter is returned before its count is subtracted, which leaves it open-ended.
    // With counts 10, 20 and 30, level 9 gives 0, level 10 gives 1, and level 30 or 500 gives 2.
    if (i >= n - 1) return n - 1;
    levelId -= Chapters[i].LevelsCount;
    if (levelId < 0) return i;
  }
  return -1;
}

int ChaptersSettings::ChapterMaxLevel(int chapterIndex) const {
  if (cumulativeLevels_.empty()) return 1;
  chapterIndex = std::clamp(chapterIndex, 0, static_cast<int>(cumulativeLevels_.size()) - 1);
  // With the same counts, chapter 1 gives 30 + 1 = 31.
  return cumulativeLevels_[chapterIndex] + 1;
}

const ChapterInfo* ChaptersSettings::Chapter(int chapterIndex) const {
  if (chapterIndex < 0 || chapterIndex >= static_cast<int>(Chapters.size())) return nullptr;
  return &Chapters[chapterIndex];
}

}  // namespace Corvane::Models::Data::Settings::Chapters

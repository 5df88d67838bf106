#pragma once
// The chapters: consecutive groups of levels, each with a coin gift for reaching it.
// Level ids are 0-based; chapter i holds the ids from the level count of the chapters
// before it up to one below the count including it, and every id beyond the listed
// chapters belongs to the last one.
//
// A layer whose chapter list is empty, or whose chapter Index differs from its
// position, is dropped for the layer below it.
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "meta/chapters/ChapterInfo.h"

namespace Corvane::Models::Data::Settings::Chapters {

namespace Base = Corvane::Models::Data::Settings::Base;

class ChaptersSettings : public Base::RemoteConfigSettings<ChaptersSettings> {
 public:
  ChaptersSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_chapters_settings", false, ""}) {}

  // A configured total, read by the social panel; the chapter operations ignore it.
  int TotalLevelsCount = 0;
  std::vector<ChapterInfo> Chapters;

  // Applies the layers, checks them and rebuilds the cumulative level counts.
  void Update() override;

  // The index of the chapter that holds the level id; -1 with no chapters.
  int ChapterByLevel(int levelId) const;
  // The 1-based number of the first level after the chapter: the levels of chapters
  // 0 to `chapterIndex`, plus 1. An index outside the list is clamped to it (1 with no
  // chapters).
  int ChapterMaxLevel(int chapterIndex) const;
  // The chapter at that index, or null.
  const ChapterInfo* Chapter(int chapterIndex) const;
  int LastChapterIndex() const { return static_cast<int>(Chapters.size()) - 1; }

 private:
  // False, with a warning, when the list is empty or an Index differs from its position.
  bool IsValid() const;
  void RebuildLevelCounts();

  // Entry i: the levels of chapters 0 to i.
  std::vector<int> cumulativeLevels_;
};

KILN_FIELDS(ChaptersSettings, TotalLevelsCount, Chapters)

}  // namespace Corvane::Models::Data::Settings::Chapters

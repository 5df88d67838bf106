#pragma once
// One row of the chapters list: the chapter's number, the 1-based numbers of its first
// and last level, and whether it is still locked.
namespace Corvane::Dialogs::Chapters {

struct ChapterListItemModel {
  ChapterListItemModel(int index, int minLevelIndex, int maxLevelIndex, bool locked)
      : Index(index), MinLevelIndex(minLevelIndex), MaxLevelIndex(maxLevelIndex), Locked(locked) {}

  int Index;
  int MinLevelIndex;
  int MaxLevelIndex;
  bool Locked;
};

}  // namespace Corvane::Dialogs::Chapters

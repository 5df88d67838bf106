#pragma once
// The build's background pictures, one per chapter of the built-in chapter list
// (the same picture on the main screen and the game screen), shared by the screens
// and the chapters list.
#include <memory>

#include "foundation/chapters/ChapterSettings.h"

namespace Corvane::Dialogs::Chapters {

class ChapterArt {
 public:
  static constexpr int kChaptersWithArt = 10;
  // A new table each call, for the template that keeps it.
  static std::shared_ptr<const Corvane::Modules::Chapters::ChapterSettings> Shared();
};

}  // namespace Corvane::Dialogs::Chapters

#pragma once
// The chapters dialog's layout: a title, a clipped scroll list of chapter rows and a
// close button.
#include "engine/GameObject.h"

namespace Corvane::Dialogs::Chapters {

class ChaptersDialogTemplate {
 public:
  static void Build(kiln::GameObject& root);
};

}  // namespace Corvane::Dialogs::Chapters

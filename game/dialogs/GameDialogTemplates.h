#pragma once
// The templates of the dialogs opened over a level: the found-words dictionary with
// its word row, the word description with its web view, and the extra words.
#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace Corvane::Dialogs {

class GameDialogTemplates {
 public:
  static constexpr const char* kDictionaryWordPath = "Dialogs/DictionaryWordView";
  static constexpr const char* kWebViewPath = "Dialogs/WebView";

  static void BuildDictionary(kiln::GameObject& root);
  static void BuildWordDescription(kiln::GameObject& root);
  static void BuildExtraWords(kiln::GameObject& root);
  static void BuildTutorial(kiln::GameObject& root);
};

}  // namespace Corvane::Dialogs

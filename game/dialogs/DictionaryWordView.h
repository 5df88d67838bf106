#pragma once
// One row of the found-words dictionary: shows its word in upper case and, tapped,
// opens the word's description (offline: the no-internet toast instead).
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/RichTextLabel.h"

namespace Corvane::Dialogs {

class DictionaryWordView : public kiln::Component {
 public:
  // Scene data.
  kiln::Ref<kiln::RichTextLabel> wordText;

  // Keeps the word as stored (lower case) and shows it in upper case.
  void InitializeView(const std::string& word);
  void OnWordClick();
  const std::string& Word() const { return word_; }

 protected:
  void Awake() override;

 private:
  std::string word_;
  kiln::Subscription click_;
};

}  // namespace Corvane::Dialogs

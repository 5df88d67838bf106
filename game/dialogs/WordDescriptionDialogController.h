#pragma once
// The description of one word.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include <string>

#include "engine/Log.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class WordDescriptionDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::WordDescription; }

  // The word whose description the dialog shows.
  void InitializeDialog(const std::string& word) {
    word_ = word;
    kiln::Log::Info("[WordDescriptionDialogController] InitializeDialog: " + word);
  }
  const std::string& Word() const { return word_; }

 private:
  std::string word_;
};

}  // namespace Corvane::Dialogs

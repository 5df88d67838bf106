#pragma once
// The tutorial message dialog of the game screen.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include <string>

#include "engine/Log.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class TutorialDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::Tutorial; }

  // The text the dialog shows.
  void InitializeDialog(const std::string& tutorialText) {
    text_ = tutorialText;
    kiln::Log::Info("[TutorialDialogController] InitializeDialog: " + tutorialText);
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace Corvane::Dialogs

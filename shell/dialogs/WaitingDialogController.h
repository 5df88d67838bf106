#pragma once
// The waiting spinner shown while a purchase or a purchase restore is in progress.
// It remembers the id it waits for; the manager closes it only for that id. Silent
// and non-locking; the back key cannot cancel it.
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class WaitingDialogController : public BaseDialogController {
 public:
  // Template data.
  kiln::Ref<kiln::Image> backgroundImage;
  kiln::Ref<kiln::GameObject> icon;
  kiln::Ref<kiln::RichTextLabel> loadingText;

  DialogType GetDialogType() const override { return DialogType::Waiting; }
  bool IsSilent() const override { return true; }
  bool IsNeedLock() const override { return false; }
  bool IsCancelable() const override { return false; }

  // Keeps the id and shows or hides the background, the icon and the text.
  void InitializeDialog(const std::string& id, bool showBackground, bool showIcon, bool showLoadingText);
  // Whether the spinner waits for this id (ordinal equality). A spinner that waits
  // for nothing matches no id.
  bool IsWaitIap(const std::string& iapId) const { return iapId_ && *iapId_ == iapId; }

 protected:
  // The spinner no longer waits for its id.
  void OnCloseDialog() override;

 private:
  std::optional<std::string> iapId_;
};

}  // namespace Corvane::Dialogs

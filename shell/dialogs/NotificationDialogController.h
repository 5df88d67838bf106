#pragma once
// The toast: a short message, plain or with an icon, that closes itself after its
// hide delay plus a little time per character. One object serves every toast: a new
// toast while one is visible re-initialises it at once and starts its display time
// again, and the earlier toast's remaining steps never run. Silent and non-locking,
// it never counts as an open dialog and leaves everything under it touchable.
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RichTextLabel.h"
#include "shell/dialogs/BaseDialogController.h"
#include "shell/dialogs/NotificationIconType.h"
#include "shell/dialogs/NotificationType.h"

namespace Corvane::Dialogs {

class NotificationDialogController : public BaseDialogController {
 public:
  // Seconds of display added per UTF-16 unit of the message.
  float delayPerCharacter = 0.01f;
  // Template data: per kind its background and its label; per icon kind its icon.
  std::map<NotificationType, kiln::Ref<kiln::GameObject>> backgrounds;
  std::map<NotificationType, kiln::Ref<kiln::RichTextLabel>> messages;
  std::map<NotificationIconType, kiln::Ref<kiln::GameObject>> icons;

  DialogType GetDialogType() const override { return DialogType::Notification; }
  bool IsSingleInstance() const override { return true; }
  bool IsSilent() const override { return true; }
  bool IsNeedLock() const override { return false; }
  bool IsCancelable() const override { return false; }

  void Initialize(const std::string& notificationMessage, float hideDelay);
  void Initialize(const std::string& notificationMessage, NotificationIconType iconType, float hideDelay);
  // Shows only the background of the kind and makes it the selected kind.
  void SetBackground(NotificationType type);
  void SetMessage(NotificationType type, const std::string& message);
  // Shows only the icon of the kind.
  void SetIcon(NotificationIconType type);
  void SetHideDelay(float hideDelay) { hideDelay_ = hideDelay; }

  NotificationType SelectedNotificationType() const { return selectedNotificationType_; }
  // Seconds from the start of showing to the self-close.
  float DisplayTime() const;

  kiln::Sequence PlayShowDialogAnimation(DialogCallback onShowComplete) override;
 protected:
  void OnCloseDialog() override;

 private:
  float hideDelay_ = 0.0f;
  NotificationType selectedNotificationType_ = NotificationType::Simple;
  kiln::Sequence animation_;  // the toast's own timeline: sounds and the self-close
};

}  // namespace Corvane::Dialogs

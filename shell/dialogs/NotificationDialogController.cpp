#include "shell/dialogs/NotificationDialogController.h"

#include "engine/Text.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Dialogs {

void NotificationDialogController::Initialize(const std::string& notificationMessage, float hideDelay) {
  SetHideDelay(hideDelay);
  SetBackground(NotificationType::Simple);
  SetMessage(NotificationType::Simple, notificationMessage);
}

void NotificationDialogController::Initialize(const std::string& notificationMessage, NotificationIconType iconType,
                                              float hideDelay) {
  SetHideDelay(hideDelay);
  SetBackground(NotificationType::WithIcon);
  SetIcon(iconType);
  SetMessage(NotificationType::WithIcon, notificationMessage);
}

void NotificationDialogController::SetBackground(NotificationType type) {
  selectedNotificationType_ = type;
  for (auto& [kind, background] : backgrounds)
    if (kiln::GameObject* object = background.Get()) object->SetActive(kind == type);
}

void NotificationDialogController::SetMessage(NotificationType type, const std::string& message) {
  auto it = messages.find(type);
  if (it != messages.end())
    if (kiln::RichTextLabel* label = it->second.Get()) label->SetText(message);
}

void NotificationDialogController::SetIcon(NotificationIconType type) {
  for (auto& [kind, icon] : icons)
    if (kiln::GameObject* object = icon.Get()) object->SetActive(kind == type);
}

float NotificationDialogController::DisplayTime() const {
  size_t characters = 0;
  auto it = messages.find(selectedNotificationType_);
  if (it != messages.end())
    if (kiln::RichTextLabel* label = it->second.Get()) characters = kiln::Text::Utf16Length(label->GetText());
  return hideDelay_ + delayPerCharacter * static_cast<float>(characters);
}

kiln::Sequence NotificationDialogController::PlayShowDialogAnimation(DialogCallback onShowComplete) {
  // The earlier toast ends here without its remaining steps: its self-close and its
  // hide sound belong to a message no longer shown.
  if (animation_.IsActive()) animation_.Kill(true, false);

  kiln::Ref<NotificationDialogController> self = this;
  bool withIcon = selectedNotificationType_ == NotificationType::WithIcon;
  animation_ = kiln::Tweening::NewSequence();
  animation_.InsertCallback(0.0f, [withIcon] {
    if (withIcon) PlaySound(Corvane::Audio::AudioActionType::NotificationWithIconShow);
  });
  animation_.InsertCallback(DisplayTime(), [self] {
    NotificationDialogController* toast = self.Get();
    if (!toast) return;
    // The timeline runs on to its last step (the hide sound) by itself; the close
    // must not cut it short.
    toast->animation_ = kiln::Sequence();
    toast->CloseDialog(true);
  });
  animation_.AppendCallback([withIcon] {
    if (withIcon) PlaySound(Corvane::Audio::AudioActionType::NotificationWithIconHide);
  });
  return BaseDialogController::PlayShowDialogAnimation(std::move(onShowComplete));
}

void NotificationDialogController::OnCloseDialog() {
  // Closed before its time: the timeline ends here, its remaining steps unplayed.
  if (animation_.IsActive()) animation_.Kill(true, false);
}

}  // namespace Corvane::Dialogs

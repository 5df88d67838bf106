/*
 * Builds a badge in code: a tinted disc with a bold count as a child of the button, a bouncing
 * view on the disc, and the notification view that drives both on the button itself. The
 * notification view is given the disc object and the label, which it switches and fills from then
 * on.
 */
#include "shell/gamenotifications/GameNotificationBadgeTemplate.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "foundation/views/NotificationBadgeView.h"
#include "shell/gamenotifications/DailyLevelGameNotificationView.h"
#include "shell/gamenotifications/SocialGameNotificationView.h"

namespace Corvane::GameNotifications {

namespace {
constexpr kiln::Color kBadge{0.9f, 0.36f, 0.2f, 1};
constexpr kiln::Color kCount{1, 1, 1, 1};
constexpr float kSide = 56;
constexpr float kSpriteSide = 64;
}  // namespace

BaseGameNotificationView* GameNotificationBadgeTemplate::Build(kiln::RectTransform& button, GameNotificationType type) {
  kiln::GameObject& host = button.GetGameObject();
  kiln::RectTransform* badge = kiln::CreateAnchoredUIObject("NotificationBadge", &button, {0.72f, 0.78f}, {kSide, kSide});
  auto* disc = badge->GetGameObject().AddComponent<kiln::Image>();
  disc->SetSprite(kiln::Sprite::Create("badge_disc", kSpriteSide, kSpriteSide));
  disc->SetColor(kBadge);
  // The disc and the count take no pointer hits, so the button below keeps its whole tap area.
  disc->raycastTarget = false;
  kiln::RectTransform* text = kiln::CreateStretchedUIObject("Count", badge);
  auto* label = text->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->raycastTarget = false;
  label->SetAlignment(kiln::TextAlignment::Center);
  label->SetFontSize(36);
  label->SetFontStyle(kiln::FontStyles::Bold);
  label->SetColor(kCount);
  auto* bounce = badge->GetGameObject().AddComponent<Corvane::Views::NotificationBadgeView>();
  bounce->BadgeView = badge;
  bounce->NotifcationText = label;
  // The view goes on the button and not on the disc, because it switches the disc object off and
  // has to stay enabled itself to switch it on again.
  BaseGameNotificationView* view = nullptr;
  // Any kind but Social gets the daily level view, so a further kind needs a branch of its own.
  if (type == GameNotificationType::Social)
    view = host.AddComponent<SocialGameNotificationView>();
  else
    view = host.AddComponent<DailyLevelGameNotificationView>();
  view->notificationView = &badge->GetGameObject();
  view->notificationsCountText = label;
  return view;
}

}  // namespace Corvane::GameNotifications

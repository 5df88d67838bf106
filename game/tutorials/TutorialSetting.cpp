/*
 * Carries a tutorial setting through its life: enabling registers it with the controller and
 * subscribes to its target's click, a tap stores it as done and hides it, and disabling undoes the
 * registration. The controller owns the overlay, so hiding goes through it.
 */
#include "game/tutorials/TutorialSetting.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorials/TutorialsController.h"

namespace Corvane::Tutorials {

bool TutorialSetting::HaveBackgroundInCombines() const {
  return std::find(combines.begin(), combines.end(), CombineType::Background) != combines.end();
}

kiln::RectTransform* TutorialSetting::RectTransform() const { return kiln::GetRectTransform(GetGameObject()); }

TutorialSetting::PointInfo TutorialSetting::GetPointInfo() {
  PointInfo info{GetTransform().Position(), {}};
  kiln::Vector3 point;
  if (auto* link = pointPosition.Get(); link && link->PointPosition(point)) info.point = point;
  if (auto* link = lookAtPointPosition.Get(); link && link->LookAtPosition(point)) info.lookAt = point;
  return info;
}

void TutorialSetting::OnClick() {
  // The flag goes down before hiding, because the controller's Remove drops the registration only
  // of a setting already marked done.
  SetIsActivity(false);
  Hide();
}

void TutorialSetting::Hide() {
  TutorialsController::Instance()->Remove(*this);
  IsShown = false;
}

void TutorialSetting::ActivateOnEnable() {
  if (isOnEnable) TutorialsController::Instance()->SetEvent(GetTutorialType());
}

void TutorialSetting::OnShow() {
  IsShown = true;
  if (showOnlyOnce) SetIsActivity(false);
}

void TutorialSetting::OnEnable() { OnSettingEnable(); }

void TutorialSetting::OnDisable() { OnSettingDisable(); }

void TutorialSetting::OnSettingEnable() {
  if (!CanCheckInTutorialController()) return;
  // Registration comes before the self-request below, since the request queue is sorted by the
  // registered settings' values.
  TutorialsController::Instance()->CheckIn(*this);
  if (auto* target = eventClick.Get()) click_ = target->GetEventClick().Add([this] { OnClick(); });
  ActivateOnEnable();
}

void TutorialSetting::OnSettingDisable() {
  // The controller may already be gone while the scene is torn down.
  if (!TutorialsController::IsNull()) TutorialsController::Instance()->CheckOut(*this, true);
  click_.Reset();
  // Cleared after the check-out, which sets the block again on a setting with groups.
  Block = false;
  IsShown = false;
}

}  // namespace Corvane::Tutorials

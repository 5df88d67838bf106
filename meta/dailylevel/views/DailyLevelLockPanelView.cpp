/*
 * Puts the unlock level into the lock message whenever the component is enabled; the stored id is
 * zero-based, so id 9 reads as 10.
 */
#include "meta/dailylevel/views/DailyLevelLockPanelView.h"

#include "data/settings/GameSettings.h"

namespace Corvane::Modules::DailyLevel::Views {

void DailyLevelLockPanelView::OnEnable() {
  if (auto* label = labelMessage.Get())
    label->SetKeyFormat(kMessageKey,
                        {Corvane::Models::Data::Settings::GameSettings::Instance().DailyLevelSettings.UnlockLevelId + 1});
}

}  // namespace Corvane::Modules::DailyLevel::Views

#include "shell/dialogs/BannerSwitchDialogComponent.h"

namespace Corvane::Dialogs {

bool BannerSwitchDialogComponent::IsNeedShowBanner() const { return false; }

void BannerSwitchDialogComponent::TryShowBanner() {
  if (IsNeedShowBanner()) ShowBanner();
}

void BannerSwitchDialogComponent::ShowBanner() {}

void BannerSwitchDialogComponent::TryHideBanner() { HideBanner(); }

void BannerSwitchDialogComponent::HideBanner() {}

}  // namespace Corvane::Dialogs

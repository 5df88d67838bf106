#pragma once
// Marks a dialog that covers the game-screen banner: the manager hides the banner
// while such a dialog is on top and shows it again, when the game screen wants it,
// once the dialog has closed.
#include "engine/Component.h"

namespace Corvane::Dialogs {

class BannerSwitchDialogComponent : public kiln::Component {
 public:
  // Whether the game screen currently wants its banner.
  bool IsNeedShowBanner() const;
  void TryShowBanner();
  void ShowBanner();
  void TryHideBanner();
  void HideBanner();
};

}  // namespace Corvane::Dialogs

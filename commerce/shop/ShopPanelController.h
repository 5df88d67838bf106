#pragma once
// The shop page of the main screen.
//
// Least form: the page with its type, telling when it is selected; the shop view
// comes with the shop.
#include "engine/Event.h"
#include "shell/mainscreen/BaseMainScreenPanelController.h"

namespace Corvane::Modules::Shop {

class ShopPanelController : public Corvane::Views::MainScreen::BaseMainScreenPanelController {
 public:
  // Raised each time the shop page is selected.
  static inline kiln::Event<> OnScreenPanelSelected;

  Corvane::Screens::MainScreenPanel ScreenPanel() const override { return Corvane::Screens::MainScreenPanel::Shop; }
  void OnScreenPanelChangeStart() override {}
  void OnScreenPanelSelect() override { OnScreenPanelSelected.Raise(); }
};

}  // namespace Corvane::Modules::Shop

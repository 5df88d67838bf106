#pragma once
// The main screen's pager: one page per panel over a horizontal snapping scroll view.
// It hands every panel the screen's lifecycle, keeps only the current page visible
// while it rests (all pages while it moves), and on a page change tells the
// navigator, the panel and analytics.
//
// `panels` lists the panel of each page in the order the pages stand in the scroll
// view; the page index of a panel is its place in that list. Every MainScreenPanel
// value should have a page: a look-up that finds none is logged and answers a record
// without a panel, which the pager then leaves alone.
#include <map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/ScrollRect.h"
#include "shell/MainScreenPanel.h"
#include "shell/mainscreen/BaseMainScreenPanelController.h"
#include "shell/mainscreen/HorizontalScrollSnap.h"
#include "shell/mainscreen/ScreenPanelInfo.h"
#include "shell/screens/IScreenPanel.h"

namespace Corvane::Screens::Main {
class MainScreenController;
}

namespace Corvane::Views::MainScreen {

class MainScreenPanelScrollView : public kiln::Component, public Corvane::Screens::IScreenPanel {
 public:
  // Scene fields.
  kiln::Ref<Corvane::Screens::Main::MainScreenController> mainScreen;
  kiln::Ref<kiln::ScrollRect> scrollRect;
  kiln::Ref<HorizontalScrollSnap> horizontalScrollSnap;
  std::vector<std::pair<MainScreenPanel, kiln::Ref<BaseMainScreenPanelController>>> panels;

  // Moves to the panel's page (at once without animation) and answers its record;
  // on the panel's page already, nothing moves and no event is raised.
  ScreenPanelInfo ShowPanel(MainScreenPanel screenPanel, bool animated);
  ScreenPanelInfo GetPanel(int index) const;
  ScreenPanelInfo GetPanel(MainScreenPanel screenPanel) const;
  // Alpha 1 for every page, or only for the current one.
  void StateVisible(bool isOnAll);
  void SetScrollEnabled(bool value);

  void OnSelectionChangeStartEvent();
  // The index passed along is not used: the pager's current page is.
  void OnSelectionPageChangedEvent(int pageIndex);
  void OnSelectionChangeEndEvent(int pageIndex);

 protected:
  // Open hands every panel its Open (so they follow the dialog events while the main
  // screen is open), then shows only the current page; the others pass the call on
  // to every panel in page order.
  void OnOpen() override;
  void OnClose() override;
  void OnBeforeShow() override;
  void OnBeforeHide() override;
  void OnShow() override;
  void OnHide() override;
  void Awake() override;

 private:
  template <class Fn>
  void ForEachPanel(Fn fn) const;
  int CurrentPage() const;

  std::map<MainScreenPanel, ScreenPanelInfo> panels_;
  kiln::Subscription changeStart_, pageChanged_, changeEnd_;
};

}  // namespace Corvane::Views::MainScreen

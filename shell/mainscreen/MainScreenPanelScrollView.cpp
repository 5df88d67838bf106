/*
 * Translates the snapping view's selection events into calls on the panels and the navigator.
 * Awake copies `panels` into records keyed by panel type, and look-ups by page or type use those
 * records, so later edits to the list do not reach them. The start event makes all pages visible
 * and warns the page being left, the page change selects the new panel, and the end event hides
 * the rest again.
 */
#include "shell/mainscreen/MainScreenPanelScrollView.h"

#include <string>

#include "analytics/AnalyticsController.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/mainscreen/MainScreenController.h"
#include "shell/mainscreen/MainScreenNavigator.h"

namespace Corvane::Views::MainScreen {

void MainScreenPanelScrollView::Awake() {
  // The third entry gets index 2, for example. If a type is listed twice, the later entry replaces
  // the earlier record.
  for (size_t i = 0; i < panels.size(); ++i)
    panels_[panels[i].first] = ScreenPanelInfo{static_cast<int>(i), panels[i].first, panels[i].second};
  if (HorizontalScrollSnap* snap = horizontalScrollSnap.Get()) {
    changeStart_ = snap->OnSelectionChangeStartEvent.Add([this] { OnSelectionChangeStartEvent(); });
    pageChanged_ = snap->OnSelectionPageChangedEvent.Add([this](int page) { OnSelectionPageChangedEvent(page); });
    changeEnd_ = snap->OnSelectionChangeEndEvent.Add([this](int page) { OnSelectionChangeEndEvent(page); });
  }
}

template <class Fn>
void MainScreenPanelScrollView::ForEachPanel(Fn fn) const {
  // Walks the list and not the map, since the map is ordered by enum value and the calls should go
  // in page order. Entries whose panel is gone are skipped.
  for (const auto& entry : panels)
    if (BaseMainScreenPanelController* panel = entry.second.Get()) fn(*panel);
}

int MainScreenPanelScrollView::CurrentPage() const {
  HorizontalScrollSnap* snap = horizontalScrollSnap.Get();
  // Without a snapping view the pager counts as resting on page 0.
  return snap ? snap->CurrentPage() : 0;
}

ScreenPanelInfo MainScreenPanelScrollView::GetPanel(int index) const {
  for (const auto& [type, info] : panels_)
    if (info.Index == index) return info;
  kiln::Log::Error("[MainScreenPanelScrollView] no panel on page " + std::to_string(index));
  return {};
}

ScreenPanelInfo MainScreenPanelScrollView::GetPanel(MainScreenPanel screenPanel) const {
  auto found = panels_.find(screenPanel);
  if (found != panels_.end()) return found->second;
  kiln::Log::Error("[MainScreenPanelScrollView] no page for the panel " + kiln::EnumName(screenPanel));
  return {};
}

ScreenPanelInfo MainScreenPanelScrollView::ShowPanel(MainScreenPanel screenPanel, bool animated) {
  ScreenPanelInfo current = GetPanel(CurrentPage());
  // The panel is tested as well as the type, because the record of a failed look-up could carry a
  // matching type by default.
  if (current.Panel.Get() && current.Type == screenPanel) return current;
  ScreenPanelInfo target = GetPanel(screenPanel);
  HorizontalScrollSnap* snap = horizontalScrollSnap.Get();
  // A negative index means there is no page to go to; the caller still gets the record.
  if (target.Index < 0 || !snap) return target;
  snap->GoToScreen(target.Index);
  // The move is begun in both cases; ending it on the spot is what makes it a jump.
  if (!animated) snap->EndScreenChange();
  return target;
}

void MainScreenPanelScrollView::StateVisible(bool isOnAll) {
  int current = CurrentPage();
  for (const auto& [type, info] : panels_) {
    BaseMainScreenPanelController* panel = info.Panel.Get();
    if (!panel) continue;
    // With page 2 current and isOnAll false, page 2 gets 1 and the others 0. Only these two
    // literals are assigned, so the exact comparison below is reliable. The page objects stay
    // active either way.
    float alpha = isOnAll || info.Index == current ? 1.0f : 0.0f;
    if (kiln::CanvasGroup* group = panel->CanvasGroup()) group->alpha = alpha;
    panel->OnScreenPanelChangeVisibility(alpha == 1.0f);
  }
}

void MainScreenPanelScrollView::SetScrollEnabled(bool value) {
  if (kiln::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(value);
}

void MainScreenPanelScrollView::OnSelectionChangeStartEvent() {
  StateVisible(true);
  // Relies on CurrentPage still naming the page being left when the move starts.
  if (BaseMainScreenPanelController* leaving = GetPanel(CurrentPage()).Panel.Get()) leaving->OnScreenPanelChangeStart();
}

void MainScreenPanelScrollView::OnSelectionPageChangedEvent(int) {
  ScreenPanelInfo info = GetPanel(CurrentPage());
  BaseMainScreenPanelController* panel = info.Panel.Get();
  if (!panel) return;
  // The navigator goes first, so its active panel is already the new one when that panel reacts to
  // being selected.
  if (Corvane::Screens::Main::MainScreenController* screen = mainScreen.Get())
    if (MainScreenNavigator* navigator = screen->mainScreenNavigator.Get()) navigator->ShowScreen(info.Type, true);
  panel->OnScreenPanelSelect();
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackShowMainPanel(info.Type);
}

void MainScreenPanelScrollView::OnSelectionChangeEndEvent(int) { StateVisible(false); }

void MainScreenPanelScrollView::OnOpen() {
  ForEachPanel([](BaseMainScreenPanelController& p) { p.Open(); });
  StateVisible(false);
}

void MainScreenPanelScrollView::OnClose() {
  ForEachPanel([](BaseMainScreenPanelController& p) { p.Close(); });
}

void MainScreenPanelScrollView::OnBeforeShow() {
  ForEachPanel([](BaseMainScreenPanelController& p) { p.BeforeShow(); });
}

void MainScreenPanelScrollView::OnBeforeHide() {
  ForEachPanel([](BaseMainScreenPanelController& p) { p.BeforeHide(); });
}

void MainScreenPanelScrollView::OnShow() {
  ForEachPanel([](BaseMainScreenPanelController& p) { p.Show(); });
}

void MainScreenPanelScrollView::OnHide() {
  ForEachPanel([](BaseMainScreenPanelController& p) { p.Hide(); });
}

}  // namespace Corvane::Views::MainScreen

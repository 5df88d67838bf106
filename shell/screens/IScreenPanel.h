#pragma once
// The lifecycle steps shared by the full-screen views and the main screen's panels.
// Open/Close bracket the time a view is the current one (subscriptions live between
// them); BeforeShow/BeforeHide switch it on and off; Show/Hide run once it is fully
// in view or about to leave it.
//
// The six steps are template methods: a view overrides the protected On* hooks,
// whose defaults do nothing, and never has to call up. A base class of a family of
// views (screens, pager pages) keeps its own bookkeeping in the private Base* steps,
// overridden final there: they run before the hook on the way in (Open, BeforeShow)
// and after it on the way out (Close, BeforeHide).
namespace Corvane::Screens {

class IScreenPanel {
 public:
  virtual ~IScreenPanel() = default;
  void Open() {
    BaseOpen();
    OnOpen();
  }
  void Close() {
    OnClose();
    BaseClose();
  }
  void BeforeShow() {
    BaseBeforeShow();
    OnBeforeShow();
  }
  void BeforeHide() {
    OnBeforeHide();
    BaseBeforeHide();
  }
  void Show() { OnShow(); }
  void Hide() { OnHide(); }

 protected:
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnBeforeShow() {}
  virtual void OnBeforeHide() {}
  virtual void OnShow() {}
  virtual void OnHide() {}

 private:
  virtual void BaseOpen() {}
  virtual void BaseClose() {}
  virtual void BaseBeforeShow() {}
  virtual void BaseBeforeHide() {}
};

}  // namespace Corvane::Screens

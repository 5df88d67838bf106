#pragma once
// The lifecycle steps shared by the full-screen views and the main screen's panels.
// Open/Close bracket the time a view is the current one (subscriptions live between
// them); BeforeShow/BeforeHide switch it on and off; Show/Hide run once it is fully
// in view or about to leave it.
namespace Corvane::Screens {

class IScreenPanel {
 public:
  virtual ~IScreenPanel() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual void BeforeShow() = 0;
  virtual void BeforeHide() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace Corvane::Screens

#pragma once
// The tutorials of the game: requests by TutorialType from anywhere, the settings
// registered by the scene, and the overlays shown for them.
//
// A request waits in the queue until a setting of its type is registered, not
// blocked and still to be shown. The queue is ordered registered first, multi-play
// first, higher priority first; unregistered requests keep their order after the
// registered ones. One overlay shows at a time (multi-play settings beside it), only
// while a dialog is open for settings that allow it, never sooner than 0.3 s after the
// last hide, and never before the screen router switches the controller on at game
// start (the component starts disabled). The show loop runs after the frame's other
// updates.
#include <map>
#include <vector>

#include "engine/Object.h"
#include "foundation/KilnSingleton.h"
#include "game/tutorials/Orientation.h"
#include "game/tutorials/TutorialType.h"

namespace kiln {
class RectTransform;
}

namespace Corvane::Tutorials {

class TutorialItemsPool;
class TutorialSetting;
class TutorialView;

class TutorialsController : public Corvane::Utils::Singletons::KilnSingleton<TutorialsController> {
 public:
  // The pause after a hide before the next overlay.
  static constexpr float kTimePause = 0.3f;

  // Scene values: the pool of overlay parts, the rect overlays are placed in (the
  // controller's own when unset) and the fixed message places.
  kiln::Ref<TutorialItemsPool> tutorialItemsPool;
  kiln::Ref<kiln::RectTransform> tutorialsRect;
  std::map<Orientation, kiln::Ref<kiln::RectTransform>> MessagesStaticRects;

  // Whether a shown overlay lifts its target (the back key then closes no scene).
  static bool HasActiveFullScreenTutorial();

  // Asks for a tutorial; a type already queued is not queued again.
  void SetEvent(TutorialType tutorialType);
  // Asks for the block screen, shown at the next check without the pause.
  void SetScreenBlockEvent();
  // Withdraws a request and hides its overlay without marking it done; the next
  // overlay waits `delay` seconds.
  void HideTutorialAndRemoveFromOrder(TutorialType tutorialType, float delay);

  // Registration: the first setting enabled for a type wins.
  void CheckIn(TutorialSetting& setting);
  // Unregisters the setting's type when it is the registered one; with `removeView`
  // also removes it (Remove).
  void CheckOut(TutorialSetting& setting, bool removeView);
  // Takes the setting and its groups out of the queue (blocking the groups), drops a
  // done setting's registration and hides its overlay.
  void Remove(TutorialSetting& setting);

  // The queue, in its order.
  const std::vector<TutorialType>& Requests() const { return requests_; }
  // Whether a setting of that type is registered.
  bool HasTutorial(TutorialType tutorialType) const;
  TutorialSetting* RegisteredSetting(TutorialType tutorialType) const;
  // The overlay shown for that type, or null.
  TutorialView* ShownView(TutorialType tutorialType) const;
  bool IsShown(TutorialType tutorialType) const { return ShownView(tutorialType) != nullptr; }
  float ShowDelay() const { return showDelay_; }
  TutorialItemsPool* GetTutorialItemsPool() const;

  // The queue's order: true when `a` goes before `b`. A strict weak ordering:
  // registered before unregistered (unregistered ones equal among themselves), then
  // multi-play first, then higher priority first.
  bool GoesBefore(TutorialType a, TutorialType b) const;

 protected:
  void Initialize() override;
  void LateUpdate() override;

 private:
  TutorialSetting* AvailableTutorialSetting(bool dialogActive) const;
  bool CanShow(TutorialSetting& setting) const;
  void Show(TutorialSetting& setting);
  void RemoveTutorialAndGroups(TutorialSetting& setting);
  void Dequeue(TutorialType tutorialType);
  // Forgets the overlay of that type and fades it out, back to the pool when hidden.
  void HideView(TutorialType tutorialType);

  std::vector<TutorialType> requests_;
  std::map<TutorialType, kiln::Ref<TutorialView>> shown_;
  std::map<TutorialType, kiln::Ref<TutorialSetting>> registered_;
  float showDelay_ = kTimePause;
};

}  // namespace Corvane::Tutorials

#pragma once
// Base of every tutorial: a scene component placed on or next to what it explains,
// describing the overlay the controller builds for it (its parts, layering, message
// places) and when it counts as done.
//
// Its done flag is the int preference "TutorialSetting:{type}": 1 (or absent) while it
// is still to be shown, 0 once done. Writes are not flushed: they reach storage with
// the next flushing write.
//
// Enabled, a setting registers itself with the controller (by default only while it
// is still to be shown), listens to its target's click and, with `isOnEnable`, asks
// for itself. Disabled, it is checked out, its overlay removed, its block cleared.
#include <optional>
#include <vector>

#include "data/PlayerPrefsKeys.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/PlayerPrefs.h"
#include "foundation/IEventClick.h"
#include "foundation/ILookAtPointPosition.h"
#include "foundation/IPointPosition.h"
#include "foundation/InterfaceRef.h"
#include "foundation/localization/FormatArg.h"
#include "game/tutorials/CombineType.h"
#include "game/tutorials/Orientation.h"
#include "game/tutorials/TutorialType.h"
#include "game/tutorials/TypeParent.h"

namespace kiln {
class RectTransform;
}

namespace Corvane::Tutorials {

class TutorialSetting : public kiln::Component {
 public:
  // The message places tried when a setting names none.
  static inline const std::vector<Orientation> OrientationsMessagesDefault{Orientation::Left, Orientation::Right,
                                                                           Orientation::Top, Orientation::Bottom};

  // Where the hand goes and what it looks at; a zero look-at means no turn.
  struct PointInfo {
    kiln::Vector3 point;
    kiln::Vector3 lookAt;
  };

  // Scene values.
  std::vector<CombineType> combines;
  int priority = 0;
  TypeParent typeParent = TypeParent::Default;
  bool isMultiPlay = false;
  Corvane::Utils::InterfaceRef<IPointPosition> pointPosition;
  Corvane::Utils::InterfaceRef<ILookAtPointPosition> lookAtPointPosition;
  Corvane::Utils::InterfaceRef<IEventClick> eventClick;
  bool copyTutorialScaleToHand = false;
  bool copyTutorialRectToMessage = false;
  std::vector<Orientation> orientationsMessages;
  bool isOnEnable = false;
  bool needShowOnDialogsToo = false;
  std::vector<TutorialType> groups;
  bool showOnlyOnce = false;
  bool controlTutorialHideByCode = false;
  bool dontShowBannerWhenTutorialHide = false;

  // The stored done flag of any type.
  static bool IsActive(TutorialType type) {
    return kiln::PlayerPrefs::GetInt(Corvane::Models::Data::PlayerPrefsKeys::TutorialActivity(type), 1) != 0;
  }
  static void SetActivity(TutorialType type, bool active) {
    kiln::PlayerPrefs::SetInt(Corvane::Models::Data::PlayerPrefsKeys::TutorialActivity(type), active ? 1 : 0);
  }
  // This setting's flag: true while still to be shown.
  bool IsActivity() const { return IsActive(GetTutorialType()); }
  void SetIsActivity(bool active) { SetActivity(GetTutorialType(), active); }

  const std::vector<CombineType>& Combines() const { return combines; }
  int Priority() const { return priority; }
  TypeParent CurrentTypeParent() const { return typeParent; }
  bool IsMultiPlay() const { return isMultiPlay; }
  bool ControlTutorialHideByCode() const { return controlTutorialHideByCode; }
  bool CopyTutorialRectToMessage() const { return copyTutorialRectToMessage; }
  bool CopyTutorialScaleToHand() const { return copyTutorialScaleToHand; }
  const std::vector<Orientation>& OrientationsMessages() const { return orientationsMessages; }
  const std::vector<TutorialType>& Groups() const { return groups; }
  bool NeedShowOnDialogsToo() const { return needShowOnDialogsToo; }
  bool DontShowBannerWhenTutorialHide() const { return dontShowBannerWhenTutorialHide; }
  bool HaveBackgroundInCombines() const;
  // The setting's own rect; null on an object without one.
  kiln::RectTransform* RectTransform() const;

  // While its overlay shows.
  bool IsShown = false;
  // Set on a removed setting with groups and on its groups' settings: never chosen
  // until disabled.
  bool Block = false;

  // The hand's point: the point link's answer when it gives one, else the setting's
  // own world position; the look-at link's answer, else zero.
  virtual PointInfo GetPointInfo();
  // The message's format arguments; none by default.
  virtual std::vector<::Extensions::Localization::FormatArg> AdditionalWordsForMessage() { return {}; }
  virtual TutorialType GetTutorialType() const = 0;
  // The target was tapped: done, and hidden.
  virtual void OnClick();
  // Takes the overlay away through the controller.
  virtual void Hide();
  // The overlay's hide animation has ended.
  virtual void HideCallback() {}
  // Whether an enabled setting registers (by default: while still to be shown).
  virtual bool CanCheckInTutorialController() { return IsActivity(); }
  // Run on enable after the registration: asks for itself with `isOnEnable`.
  virtual void ActivateOnEnable();
  // The controller has built and shown the overlay.
  virtual void OnShow();

 protected:
  void OnEnable() final;
  void OnDisable() final;
  // The enable and disable handlers.
  virtual void OnSettingEnable();
  virtual void OnSettingDisable();

 private:
  kiln::Subscription click_;
};

}  // namespace Corvane::Tutorials

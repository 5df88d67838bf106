#pragma once
// The star box of the main menu: a box with a star counter towards the current step.
// Once the stars reach the step the box waits for a tap, which opens its gift
// container in the receive-items dialog. The step's stars are spent, and the anchor
// cleared for the next box, only when that dialog reports the items received, so a
// dialog closed any other way spends nothing.
#include <optional>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "foundation/IEventClick.h"
#include "meta/mainmenu/BaseMainMenuGameEventView.h"
#include "meta/starbox/StarBoxProgressInfo.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class StarBoxMainMenuGameEventView : public BaseMainMenuGameEventView, public Corvane::Tutorials::IEventClick {
 public:
  static constexpr const char* kClosedIdleAnimationName = "idle_closed";
  static constexpr const char* kReadyForOpenIdleAnimationName = "idle_closed_for_click";

  StarBoxMainMenuGameEventView() { gameEvent = GameEvent::StarBox; }

  // Template fields.
  kiln::Ref<kiln::Transform> starIcon;
  kiln::Ref<kiln::Slider> sliderProgress;
  kiln::Ref<kiln::RichTextLabel> progressText;
  kiln::Ref<kiln::SkeletonGraphic> starBoxSkeletonGraphic;

  kiln::Event<>& GetEventClick() override { return EventClick; }

  // Slider, counter and box animation for the stars in the inventory.
  void Refresh();
  void SetupViewState(const BaseMainMenuGameEvent& gameEvent) override;
  kiln::Tween UpdateViewState(const BaseMainMenuGameEvent& gameEvent) override;
  // Bound on the template.
  void OnClick();
  // Requests the star-box tutorial: when the box turns ready, and on enable while it is.
  void TutorialEvent();
  // The box's world position.
  kiln::Vector3 PointPosition() const;
  kiln::Transform* StarIcon() const { return starIcon.Get(); }
  bool IsReadyForOpen() const { return isReadyForOpen_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowProgress(int stars);
  void OnItemsReceived();

  bool isReadyForOpen_ = false;
  // The step in force when the box was opened; kept until its dialog reports the items.
  std::optional<Corvane::Models::Data::Settings::Events::StarBox::StarBoxProgressInfo> openedStep_;
  kiln::Subscription cloudSaveApply_, gameStateUpdate_;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents

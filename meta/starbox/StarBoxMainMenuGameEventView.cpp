/*
 * Shows the star count against the current step and opens the box when a click finds enough stars.
 * Refresh brings the widget in line with the inventory; around a level's animation, SetupViewState
 * shows the old count and UpdateViewState moves to the new one, ending in Refresh. Opening takes
 * two stages: OnClick shows the reward and remembers the step, and OnItemsReceived later takes the
 * stars and frees the anchor.
 */
#include "meta/starbox/StarBoxMainMenuGameEventView.h"

#include <algorithm>
#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"
#include "commerce/placements/Placements.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "data/settings/common/giftcontainer/GiftContainerInfoHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "game/tutorials/TutorialsController.h"
#include "meta/mainmenu/StarBoxMainMenuGameEvent.h"
#include "meta/rewards/ReceiveItemsDialogController.h"
#include "online/CloudSaveManager.h"
#include "online/GameStateDataSynchronizer.h"
#include "meta/MetaSound.h"
#include "shell/dialogs/DialogOrganizer.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

namespace {
using Corvane::Models::Data::PlayerInventory;

Corvane::Models::Data::Settings::Events::StarBox::StarBoxGameEventSettings& Settings() {
  return Corvane::Models::Data::Settings::GameSettings::Instance().StarBoxGameEventSettings;
}

// The step's stars, 0 without a step.
int StepStars() {
  const auto* step = Settings().CurrentBoxProgressInfo();
  return step ? step->StarsCount : 0;
}

// The cast keeps the division from truncating: 3 of 5 gives 0.6, while 7 of 5 is capped at 1.
float Progress(int stars, int step) { return step > 0 ? std::min(1.0f, static_cast<float>(stars) / step) : 0.0f; }
}  // namespace

void StarBoxMainMenuGameEventView::Start() { Refresh(); }

void StarBoxMainMenuGameEventView::TutorialEvent() {
  if (auto* tutorials = Corvane::Tutorials::TutorialsController::Instance())
    tutorials->SetEvent(Corvane::Tutorials::TutorialType::StarsBonusBox);
}

// The tutorial event is raised from the flag the last Refresh left, so a box that was already
// ready is announced again when the widget is re-enabled.
void StarBoxMainMenuGameEventView::OnEnable() {
  cloudSaveApply_ = Corvane::Modules::CloudSave::CloudSaveManager::Instance().OnCloudSaveApply.Add([this] { Refresh(); });
  if (auto* synchronizer = Corvane::Modules::Online::GameStateDataSynchronizer::Instance())
    gameStateUpdate_ = synchronizer->GameStateUpdate.Add([this] { Refresh(); });
  if (isReadyForOpen_) TutorialEvent();
}

// Both handlers capture a bare this, so their subscriptions are given up whenever the widget is
// disabled.
void StarBoxMainMenuGameEventView::OnDisable() {
  cloudSaveApply_.Reset();
  gameStateUpdate_.Reset();
}

// Only the slider is capped; with 7 stars and a step of 5 the label reads 7/5.
void StarBoxMainMenuGameEventView::ShowProgress(int stars) {
  const int step = StepStars();
  if (kiln::Slider* slider = sliderProgress.Get()) slider->SetValue(Progress(stars, step));
  if (kiln::RichTextLabel* label = progressText.Get())
    label->SetText(std::to_string(stars) + "/" + std::to_string(step));
}

void StarBoxMainMenuGameEventView::Refresh() {
  ShowProgress(PlayerInventory::Instance().StarBoxEventStars());
  isReadyForOpen_ = Settings().IsReadyForOpen();
  if (kiln::SkeletonGraphic* graphic = starBoxSkeletonGraphic.Get(); graphic && graphic->IsValid())
    graphic->GetAnimationState().SetAnimation(
        0, isReadyForOpen_ ? kReadyForOpenIdleAnimationName : kClosedIdleAnimationName, true);
  if (isReadyForOpen_) TutorialEvent();
}

// Only the count comes from the record; the step is the current one. The ready flag and the box's
// idle animation stay as they were.
void StarBoxMainMenuGameEventView::SetupViewState(const BaseMainMenuGameEvent& gameEvent) {
  if (const auto* record = dynamic_cast<const StarBoxMainMenuGameEvent*>(&gameEvent))
    ShowProgress(record->PreviouslyStarsCount);
}

// The slider moves during the sequence, say from 0.6 to 0.8 for 3 to 4 stars of 5; the label and
// the idle animation catch up when Refresh runs at the end. Another event's record yields an empty
// tween.
kiln::Tween StarBoxMainMenuGameEventView::UpdateViewState(const BaseMainMenuGameEvent& gameEvent) {
  if (!dynamic_cast<const StarBoxMainMenuGameEvent*>(&gameEvent)) return {};
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (kiln::Transform* star = starIcon.Get()) {
    sequence.Append(kiln::DoScale(*star, 1.3f, 0.15f));
    sequence.Append(kiln::DoScale(*star, 1.0f, 0.15f));
  }
  const int stars = PlayerInventory::Instance().StarBoxEventStars();
  const int step = StepStars();
  if (kiln::Slider* slider = sliderProgress.Get()) sequence.Append(kiln::DoValue(*slider, Progress(stars, step), 0.3f));
  sequence.AppendCallback([] {
    Corvane::Meta::PlaySound(Corvane::Audio::AudioActionType::StarBoxEventBoxIconJump);
  });
  if (kiln::SkeletonGraphic* graphic = starBoxSkeletonGraphic.Get()) {
    kiln::Transform& box = graphic->GetTransform();
    // Both sizes are read before this sequence's tweens run, so a box at scale 1 grows to 1.1 and
    // settles back at 1.
    const kiln::Vector3 grown = box.LocalScale() + kiln::Vector3{0.1f, 0.1f, 0.1f};
    const kiln::Vector3 back = box.LocalScale();
    sequence.Append(kiln::DoScale(box, grown, 0.2f).SetEase(kiln::Ease::OutCubic));
    sequence.Append(kiln::DoScale(box, back, 0.15f).SetEase(kiln::Ease::InCubic));
  }
  kiln::Ref<StarBoxMainMenuGameEventView> self = this;
  sequence.OnComplete([self] {
    if (StarBoxMainMenuGameEventView* view = self.Get()) view->Refresh();
  });
  return sequence;
}

kiln::Vector3 StarBoxMainMenuGameEventView::PointPosition() const {
  if (kiln::SkeletonGraphic* graphic = starBoxSkeletonGraphic.Get()) return graphic->GetTransform().Position();
  return GetTransform().Position();
}

// Every click is tracked, ready or not. No stars are taken here: they stay in the inventory until
// the dialog reports the items received.
void StarBoxMainMenuGameEventView::OnClick() {
  auto& settings = Settings();
  const bool ready = settings.IsReadyForOpen();
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackStarBoxClick(ready);
  if (!ready) return;
  const auto* container = settings.CurrentContainerInfo();
  if (!container) {
    kiln::Log::Error("[StarBoxMainMenuGameEventView] no star-box container for the level id " +
                     std::to_string(settings.AnchoredLevelId()) + "; the box stays closed");
    return;
  }
  auto items = Corvane::Models::Data::Settings::Common::GiftContainer::GiftContainerInfoHelper::GenerateRandomReward(*container);
  kiln::Transform* source = starBoxSkeletonGraphic.Get() ? &starBoxSkeletonGraphic.Get()->GetTransform() : &GetTransform();
  auto* dialog = Corvane::Dialogs::DialogsManager::Instance()->ShowReceiveItemsDialog(
      source, Corvane::Dialogs::ReceiveItemsDialogType::StarsBox, std::move(items), &container->PaymentItem);
  if (!dialog) return;
  // Kept as a copy, since the settings can be re-layered while the dialog is open and the stars
  // taken later must match the step this box was opened with. The ready check above has already
  // required a step.
  openedStep_ = *settings.CurrentBoxProgressInfo();
  // The dialog may outlive this widget (a screen change): the handler holds it weakly.
  kiln::Ref<StarBoxMainMenuGameEventView> self = this;
  dialog->KeepUntilReleased(dialog->ItemsReceived.Add([self] {
    if (StarBoxMainMenuGameEventView* view = self.Get()) view->OnItemsReceived();
  }));
  // The placement is activated only from this callback; opened stays null unless Activate sets it,
  // and the organizer is handed the result.
  Corvane::Dialogs::DialogOrganizer::Instance().ScheduleOnClose(
      dialog, Corvane::Dialogs::DialogOrganizer::PriorityType::PlacementDialog, []() -> Corvane::Dialogs::BaseDialogController* {
        Corvane::Dialogs::BaseDialogController* opened = nullptr;
        Corvane::Modules::Placements::Placements::Instance().Activate(
            Corvane::Modules::Placements::PlacementType::MainScreenAfterStarBoxReward, opened);
        return opened;
      });
  EventClick.Raise();
}

// The remembered step limits this to once per opening: a repeated event finds it empty and leaves.
// With 7 stars and a step of 5, 2 stay for the next box.
void StarBoxMainMenuGameEventView::OnItemsReceived() {
  if (!openedStep_) return;
  auto& inventory = PlayerInventory::Instance();
  inventory.StarBoxEventStars(std::max(0, inventory.StarBoxEventStars() - openedStep_->StarsCount));
  openedStep_.reset();
  // Must come before Refresh, which reads the anchor through the step and so fixes the next box's
  // anchor at the level id unlocked now.
  Settings().ResetCurrentProgressInfo();
  Refresh();
  namespace Attributes = Quorvex::UserAttribution::Attributes;
  if (auto* boxes = Corvane::Modules::Segmentation::Segment::Instance().Get<Attributes::IntegerDateAttributeArray>(
          Corvane::Modules::Segmentation::AttributeNames::kStarBoxes))
    boxes->Increment();
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents

/*
 * Decides which tutorial shows and when. Settings check in by type, requests for types are queued
 * in order of importance, and LateUpdate takes the first request that may show now, once the pause
 * has run out. Show fills a pooled view from the setting and records it; hiding drops the record
 * at once and returns the view to the pool when its animation ends. A request stays queued while
 * its overlay is up and leaves with its removal, so registration, queue and shown views are three
 * separate states.
 */
#include "game/tutorials/TutorialsController.h"

#include <algorithm>
#include <string>

#include "engine/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScreenController.h"
#include "game/alphabet/GameAlphabetController.h"
#include "game/crossword/CrosswordController.h"
#include "game/tutorials/TutorialItemsPool.h"
#include "game/tutorials/TutorialSetting.h"
#include "game/tutorials/views/TutorialView.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Tutorials {

namespace {

using Corvane::Screens::Game::GameScreenController;

// The game screen while it is the current screen, else null.
GameScreenController* CurrentGameScreen() {
  if (Corvane::Screens::ScreensRouter::IsNull()) return nullptr;
  auto* router = Corvane::Screens::ScreensRouter::Instance();
  if (router->CurrentScreen().Value() != Corvane::Screens::Screen::Game) return nullptr;
  auto it = router->Screens.find(Corvane::Screens::Screen::Game);
  if (it == router->Screens.end()) return nullptr;
  return dynamic_cast<GameScreenController*>(it->second.Get());
}

}  // namespace

// Starts disabled, so no overlay is picked until the component is enabled; check-ins and requests
// are still collected meanwhile.
void TutorialsController::Initialize() { SetEnabled(false); }

bool TutorialsController::HasActiveFullScreenTutorial() {
  if (IsNull()) return false;
  for (const auto& [type, view] : Instance()->shown_)
    if (auto* shown = view.Get(); shown && shown->TutorialParentType() == TypeParent::ViewToTutorial) return true;
  return false;
}

TutorialItemsPool* TutorialsController::GetTutorialItemsPool() const { return tutorialItemsPool.Get(); }

bool TutorialsController::HasTutorial(TutorialType tutorialType) const { return RegisteredSetting(tutorialType); }

TutorialSetting* TutorialsController::RegisteredSetting(TutorialType tutorialType) const {
  auto it = registered_.find(tutorialType);
  return it == registered_.end() ? nullptr : it->second.Get();
}

TutorialView* TutorialsController::ShownView(TutorialType tutorialType) const {
  auto it = shown_.find(tutorialType);
  return it == shown_.end() ? nullptr : it->second.Get();
}

// Multi-play beats priority, and priority decides between equals: multi-play at 0 goes before an
// ordinary 10, and an ordinary 5 before a 4. Types with no registered setting go last and compare
// equal to one another, which keeps the ordering valid for the sort.
bool TutorialsController::GoesBefore(TutorialType a, TutorialType b) const {
  const TutorialSetting* sa = RegisteredSetting(a);
  const TutorialSetting* sb = RegisteredSetting(b);
  if (!sa || !sb) return sa && !sb;
  if (sa->IsMultiPlay() != sb->IsMultiPlay()) return sa->IsMultiPlay();
  return sa->Priority() > sb->Priority();
}

void TutorialsController::SetEvent(TutorialType tutorialType) {
  // A type is queued once; repeated requests change nothing, even while its overlay is showing.
  // The order is worked out only when a request is added, so a later check-in does not re-sort the
  // queue.
  if (std::find(requests_.begin(), requests_.end(), tutorialType) != requests_.end()) return;
  kiln::Log::Info("[TutorialsController] SetEvent " + kiln::EnumName(tutorialType));
  requests_.push_back(tutorialType);
  // Stable, so requests that compare equal keep the order they came in.
  if (requests_.size() >= 2)
    std::stable_sort(requests_.begin(), requests_.end(),
                     [this](TutorialType a, TutorialType b) { return GoesBefore(a, b); });
}

void TutorialsController::SetScreenBlockEvent() {
  // Drops any pause still running, so the block screen can go up at the next LateUpdate.
  showDelay_ = 0;
  SetEvent(TutorialType::TutorialBlockScreen);
}

// Unlike Remove, this leaves the registration and the done flag alone, so the same type can be
// requested again later.
void TutorialsController::HideTutorialAndRemoveFromOrder(TutorialType tutorialType, float delay) {
  Dequeue(tutorialType);
  showDelay_ = delay;
  HideView(tutorialType);
}

void TutorialsController::CheckIn(TutorialSetting& setting) {
  const TutorialType type = setting.GetTutorialType();
  // The first live setting of a type keeps the place. A reference to a destroyed one reads as null
  // here and is replaced.
  if (RegisteredSetting(type)) return;
  registered_[type] = &setting;
}

void TutorialsController::CheckOut(TutorialSetting& setting, bool removeView) {
  // Only the registered setting of a type takes its registration away: a duplicate
  // being disabled leaves the registered one in place.
  auto it = registered_.find(setting.GetTutorialType());
  if (it != registered_.end() && (it->second.Get() == &setting || !it->second)) registered_.erase(it);
  if (removeView) Remove(setting);
}

void TutorialsController::Remove(TutorialSetting& setting) {
  RemoveTutorialAndGroups(setting);
  // A finished setting loses its registration, while one still to be shown stays registered for
  // another request. Passing false keeps CheckOut from calling back into Remove.
  if (!setting.IsActivity()) CheckOut(setting, false);
  if (!ShownView(setting.GetTutorialType())) return;
  // The pause before the next tutorial starts only if an overlay was really showing; removing a
  // merely queued request costs no delay.
  showDelay_ = kTimePause;
  HideView(setting.GetTutorialType());
}

void TutorialsController::RemoveTutorialAndGroups(TutorialSetting& setting) {
  Dequeue(setting.GetTutorialType());
  // Removing a setting with groups blocks it and the registered settings of those groups until
  // they are disabled. With no groups the value is false, which clears the setting's own block.
  const bool block = !setting.Groups().empty();
  setting.Block = block;
  for (TutorialType group : setting.Groups()) {
    Dequeue(group);
    if (auto* grouped = RegisteredSetting(group)) grouped->Block = block;
  }
}

void TutorialsController::Dequeue(TutorialType tutorialType) { std::erase(requests_, tutorialType); }

void TutorialsController::HideView(TutorialType tutorialType) {
  auto it = shown_.find(tutorialType);
  if (it == shown_.end()) return;
  kiln::Ref<TutorialView> view = it->second;
  // The record goes before the animation starts, so a fading overlay no longer counts as shown and
  // does not hold back the next one.
  shown_.erase(it);
  auto* shown = view.Get();
  if (!shown) return;
  // Both are held as references, not bare pointers, because the controller or the view may be
  // destroyed before the animation ends; the callback then does nothing.
  kiln::Ref<TutorialsController> self = this;
  shown->Hide().AppendCallback([self, view] {
    auto* controller = self.Get();
    auto* pool = controller ? controller->GetTutorialItemsPool() : nullptr;
    if (pool && view) pool->ReleasePoolItem(view.Get());
  });
}

// The queue is already sorted, so the first request to pass every test wins. Those that fail are
// skipped but stay queued and are tried again on later frames. Once an overlay is up, only
// multi-play settings can join it.
TutorialSetting* TutorialsController::AvailableTutorialSetting(bool dialogActive) const {
  for (TutorialType type : requests_) {
    TutorialSetting* setting = RegisteredSetting(type);
    if (!setting || setting->Block || !setting->IsActivity()) continue;
    if (dialogActive && !setting->NeedShowOnDialogsToo()) continue;
    if (!shown_.empty() && !setting->IsMultiPlay()) continue;
    if (ShownView(type)) continue;
    return setting;
  }
  return nullptr;
}

// More than a test: on the game screen a positive answer also drops the word being swiped on the
// wheel, so call it only when about to show. The block screen returns early and leaves that word
// alone. With all words guessed the request is refused but not removed.
bool TutorialsController::CanShow(TutorialSetting& setting) const {
  if (setting.GetTutorialType() == TutorialType::TutorialBlockScreen) return true;
  auto* screen = CurrentGameScreen();
  if (!screen) return true;
  auto* board = screen->crosswordController.Get();
  if (board && board->IsAllWordsGuessed()) return false;
  if (auto* wheel = screen->alphabetController.Get()) wheel->UnselectWord();
  return true;
}

void TutorialsController::Show(TutorialSetting& setting) {
  if (!CanShow(setting)) return;
  auto* pool = GetTutorialItemsPool();
  kiln::Transform* parent = tutorialsRect ? static_cast<kiln::Transform*>(tutorialsRect.Get()) : &GetTransform();
  auto* view = pool ? pool->Get<TutorialView>(CombineType::TutorialView, parent) : nullptr;
  // Without a pool or a fitting view nothing is recorded, and the request stays queued.
  if (!view) {
    kiln::Log::Error("[TutorialsController] no overlay for " + kiln::EnumName(setting.GetTutorialType()));
    return;
  }
  if (auto* rect = view->Rect()) kiln::StretchToParent(*rect);
  view->GetTransform().SetAsLastSibling();
  view->ReInit(setting);
  // Recorded before the view and the setting are told, so a handler that hides the tutorial
  // straight away finds the view to hide.
  shown_[setting.GetTutorialType()] = view;
  view->Show();
  setting.OnShow();
}

void TutorialsController::LateUpdate() {
  showDelay_ -= kiln::Time::DeltaTime();
  // With a delay of 1 and frames of 0.25 seconds, the fourth update brings it to 0 and may show.
  // The reset below stops idle frames from building up a negative value that would shorten a later
  // pause.
  if (showDelay_ > 0) return;
  showDelay_ = 0;
  // Views destroyed from outside are dropped first; a dead entry would make the map look occupied
  // and keep ordinary tutorials from showing.
  std::erase_if(shown_, [](const auto& entry) { return !entry.second; });
  const bool dialogActive = !Corvane::Dialogs::DialogsManager::IsNull() &&
                            Corvane::Dialogs::DialogsManager::Instance()->HasActiveDialog();
  // At most one overlay is started per frame, so further requests wait for the following updates.
  if (auto* setting = AvailableTutorialSetting(dialogActive)) Show(*setting);
}

}  // namespace Corvane::Tutorials

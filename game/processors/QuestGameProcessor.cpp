/*
 * Compares the number of found words with two thresholds to show, keep or withdraw the quest
 * activation button. Starting the screen restores or offers it, an accepted word rechecks it, and
 * completing the level with it still present is tracked as a missed activation. The class adds no
 * state of its own: the button and the delay are reached through the quest logic, and the counts
 * are derived at each call.
 */
#include "game/processors/QuestGameProcessor.h"

#include "analytics/AnalyticsHelper.h"
#include "data/settings/GameSettings.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/CrosswordController.h"
#include "game/processors/QuestButtonPlacement.h"
#include "meta/quests/QuestActivationButtonLogic.h"
#include "meta/quests/QuestDelayLogic.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"

namespace Corvane::Screens::Game {

namespace {
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::Events::Quests::QuestGameEventSettings;
using Corvane::Modules::Quests::QuestLogic;

QuestGameEventSettings& Settings() { return GameSettings::Instance().QuestGameEventSettings; }
QuestLogic& Logic() { return Settings().Logic(); }
}  // namespace

// The argument has been moved into the base by now, so the body must read the member
// GameController.
QuestGameProcessor::QuestGameProcessor(kiln::Ref<GameScreenController> gameController)
    : BaseGameProcessor(std::move(gameController)) {
  if (GameController && GameController->CurrentLevelInfo()) Logic().Delay().UpdateLevelInfo(LevelId());
}

int QuestGameProcessor::LevelId() const {
  return GameController && GameController->CurrentLevelInfo() ? GameController->CurrentLevelInfo()->LevelId() : 0;
}

// Derived as total minus unguessed: 10 words with 7 unguessed give 3. Without a screen, board or
// level it is 0.
int QuestGameProcessor::FoundWordsCount() const {
  if (!GameController || !GameController->crosswordController || !GameController->CurrentLevelInfo()) return 0;
  return static_cast<int>(GameController->CurrentLevelInfo()->Words.size()) -
         GameController->crosswordController->GetUnguessedWordsCount();
}

// The second setting counts from the first: show at 3 and hide after 2 more means hiding from 5
// found words on.
bool QuestGameProcessor::HidingCondition() const {
  return FoundWordsCount() >=
         Settings().WordsCountToShowQuestActivateButton + Settings().WordsCountToHideQuestActivateButtonAfterShow;
}

bool QuestGameProcessor::IsSuitableLevel() const {
  if (!GameController || !GameController->CurrentLevelInfo()) return false;
  const auto& level = *GameController->CurrentLevelInfo();
  auto& settings = Settings();
  if (settings.Quests.empty() || level.Type == Corvane::Models::Data::LevelInfo::LevelType::DailyLevel) return false;
  if (level.IsAlphabetTutorialLevel || GameController->AnyMechanicOnTutorialLevel()) return false;
  // The id is compared one higher: with StartLevel 20, id 19 passes and 18 does not.
  if (level.LevelId() + 1 < settings.StartLevel || Logic().CurrentQuestTask()) return false;
  auto& button = Logic().ActivationButton();
  if (Logic().Delay().CooldownIsActive(level.LevelId()) && !button.FirstQuestActivationShow()) return false;
  for (const auto& quest : settings.Quests)
    if (QuestGameEventSettings::IsQuestTypeSwitchedOn(quest.QuestType())) return true;
  return false;
}

// Prefers the board's grandparent and falls back to its parent when there is nothing above that.
kiln::Transform* QuestGameProcessor::ButtonParent() const {
  if (!GameController || !GameController->crosswordController) return nullptr;
  kiln::Transform* parent = GameController->crosswordController->GetRectTransform().Parent();
  return parent && parent->Parent() ? parent->Parent() : parent;
}

Corvane::Utils::TransformData QuestGameProcessor::QuestButtonTransformData() const {
  Corvane::Utils::TransformData data{{0, 0, 0}, {1, 1, 1}};
  if (!GameController || !GameController->crosswordController) return data;
  // An empty grid has no cell, so the first cell read below always exists.
  const auto cell = QuestButtonPlacement::FindCell(*GameController->crosswordController);
  if (!cell) return data;
  // The cell's x is the row and its y the column, in the order Cells() is indexed.
  const auto& cells = GameController->crosswordController->Cells();
  const Crossword::CrosswordCharacterController* found =
      cells[static_cast<size_t>(cell->x)][static_cast<size_t>(cell->y)].Get();
  if (!found) return data;
  const auto* rect = kiln::GetRectTransform(found->GetGameObject());
  kiln::Vector3 position = found->GetTransform().Position();
  // Half the height is turned into world units: height 100 at lossy scale 0.5 raises the point by
  // 25.
  if (rect) position.y += rect->GetRect().height / 2 * found->GetTransform().LossyScale().y;
  data.GlobalPosition = {position.x, position.y, 0};
  const auto* first = cells[0][0].Get();
  const auto* firstRect = first ? kiln::GetRectTransform(first->GetGameObject()) : nullptr;
  if (firstRect && first->OriginalRect().Magnitude() > 0) {
    // The scale is a ratio of diagonals: a first cell now 30 by 40 has diagonal 50, so an original
    // magnitude of 100 gives 0.5. The condition above keeps a zero original from being divided by.
    const float scale = kiln::Vector2{firstRect->GetRect().width, firstRect->GetRect().height}.Magnitude() / first->OriginalRect().Magnitude();
    data.LocalScale = {scale, scale, 1};
  }
  return data;
}

bool QuestGameProcessor::TryShow() {
  // The count must equal the threshold, so a count already past it offers no new button.
  if (!IsSuitableLevel() || FoundWordsCount() != Settings().WordsCountToShowQuestActivateButton) return false;
  Logic().ActivationButton().ShowActivationButtonOfQuest(LevelId(), QuestButtonTransformData(), ButtonParent());
  return true;
}

void QuestGameProcessor::TryHide() {
  if (Logic().ActivationButton().QuestActivationButtonExist() && HidingCondition())
    Logic().ActivationButton().HideQuestActivationButton();
}

void QuestGameProcessor::AfterWord() {
  // Hiding is tried only when nothing was shown just now; with a hide setting of 0 the button
  // would otherwise be withdrawn in the same call.
  if (!TryShow()) TryHide();
}

void QuestGameProcessor::OnStartGameScreenShow() {
  auto& button = Logic().ActivationButton();
  button.TryToContinueShowActivationOfQuest(IsSuitableLevel() && !HidingCondition(), LevelId(), ButtonParent());
  // A threshold of 0 is met before any word is found, so it has to be checked here rather than
  // after a word. The existence test avoids a second show when the call above has brought the
  // button back.
  if (Settings().WordsCountToShowQuestActivateButton == 0 && !button.QuestActivationButtonExist()) TryShow();
}

void QuestGameProcessor::OnWordSelected(const std::string&, SelectWordResult result) {
  if (result == SelectWordResult::Correct) AfterWord();
}

void QuestGameProcessor::OnWordAcceptedFromHint() { AfterWord(); }

void QuestGameProcessor::OnLevelComplete() {
  if (Logic().ActivationButton().QuestActivationButtonExist())
    Corvane::Modules::Analytics::AnalyticsHelper::Events::TrackMissedQuestActivation(Logic().LevelsToCalculateQuest());
}

void QuestGameProcessor::OnGameScreenClosed() { Logic().ActivationButton().ReleaseQuestActivationButton(false); }

}  // namespace Corvane::Screens::Game

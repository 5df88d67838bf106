/*
 * Keeps a countdown and a tally of wrong words, and lets whichever reaches its limit first start a
 * round of help. Progress, a hint click, a roulette click and a given help restart both. A round
 * walks a ladder of offers, stops at the first that can be made, raises its tutorial event and
 * counts it under the reason that started the round.
 */
#include "game/processors/DeadlockHelpGameProcessor.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "foundation/PlatformUtils.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "game/tutorials/TutorialsController.h"
#include "game/views/GameScreenView.h"
#include "game/views/ZavaruZuvudView.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Screens::Game {

namespace {

using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Modules::Analytics::AnalyticsController;

}  // namespace

// Built once on the first call and shared after that, so iterators from separate calls belong to
// the same vector, which the lookup in OfferHint relies on.
const std::vector<std::pair<Corvane::Models::PlayerItem, Corvane::Tutorials::TutorialType>>&
DeadlockHelpGameProcessor::HintTutorialMap() {
  static const std::vector<std::pair<PlayerItem, TutorialType>> map{
      {PlayerItem::Lightning, TutorialType::DeadlineLightingHintButton},
      {PlayerItem::Wand, TutorialType::DeadlineWandHintButton},
      {PlayerItem::Rocket, TutorialType::DeadlineRocketHintButton}};
  return map;
}

// Entries Wand 3, Rocket 5, Wand 7 give Wand 7, Rocket 5: the repeated type overwrites the count
// but keeps its first position, which matters because ChooseHint settles ties by position.
DeadlockHelpGameProcessor::Restrictions DeadlockHelpGameProcessor::OrderedRestrictions(
    const Corvane::Models::Data::Settings::DeadlockHelpInfo& info) {
  Restrictions ordered;
  for (const auto& restriction : info.HintsRestrictions) {
    const PlayerItem item = restriction.HintType();
    if (item == PlayerItem::None) continue;
    auto it = std::find_if(ordered.begin(), ordered.end(), [item](const auto& e) { return e.first == item; });
    if (it != ordered.end())
      it->second = restriction.UnguessedWords;
    else
      ordered.emplace_back(item, restriction.UnguessedWords);
  }
  return ordered;
}

Corvane::Models::PlayerItem DeadlockHelpGameProcessor::ChooseHint(int unguessed, const std::vector<PlayerItem>& candidates,
                                                                  const Restrictions& restrictions) {
  // With Lightning 2, Wand 5 and Rocket 8 as candidates, 6 unguessed words choose Wand, the
  // largest count that still fits; 1 unguessed word fits none, so Lightning is taken as the
  // lowest. Both comparisons are strict, which leaves a tie with the earlier entry.
  const std::pair<PlayerItem, int>* lowest = nullptr;
  const std::pair<PlayerItem, int>* fitting = nullptr;
  for (const auto& entry : restrictions) {
    if (std::find(candidates.begin(), candidates.end(), entry.first) == candidates.end()) continue;
    if (!lowest || entry.second < lowest->second) lowest = &entry;
    if (entry.second <= unguessed && (!fitting || entry.second > fitting->second)) fitting = &entry;
  }
  const auto* chosen = fitting ? fitting : lowest;
  return chosen ? chosen->first : PlayerItem::None;
}

DeadlockHelpGameProcessor::DeadlockHelpGameProcessor(kiln::Ref<GameScreenController> gameController)
    : BaseGameProcessor(std::move(gameController)), deadlockHelpInfo_(GameSettings::Instance().HintsSettings.DeadlockHelp) {}

void DeadlockHelpGameProcessor::Reset() {
  wrongWordsCount_ = 0;
  timerDelay_ = static_cast<float>(deadlockHelpInfo_.TimeToHelpSec);
}

// The countdown is loaded before activation: it starts at 0, and an active processor would
// otherwise offer help on its first frames. Wrong words swiped before this point are forgotten
// too.
void DeadlockHelpGameProcessor::OnGameScreenShown() {
  Reset();
  isActive_ = true;
}

void DeadlockHelpGameProcessor::Update() {
  if (!isActive_) return;
  timerDelay_ -= kiln::Time::DeltaTime();
  // While a dialog is open the help waits, the timer running on below zero.
  if (timerDelay_ >= 0 || Corvane::Dialogs::DialogsManager::Instance()->HasActiveDialog()) return;
  GiveHelp(Reason::Timer);
}

void DeadlockHelpGameProcessor::OnWordSelected(const std::string& selectedWord, SelectWordResult result) {
  if (result == SelectWordResult::Correct || result == SelectWordResult::ExtraWord) {
    Reset();
    return;
  }
  // Results other than Wrong neither count nor restart anything. The length is in UTF-16 units
  // rather than bytes, so a single accented or Cyrillic letter is still ignored.
  if (result != SelectWordResult::Wrong || kiln::Text::Utf16Length(selectedWord) < 2) return;
  ++wrongWordsCount_;
  if (isActive_ && wrongWordsCount_ >= deadlockHelpInfo_.MistakesToHelp) GiveHelp(Reason::Mistakes);
}

void DeadlockHelpGameProcessor::GiveHelp(Reason reason) {
  // Resetting comes first and unconditionally, so a round that offers nothing still restarts both
  // triggers. Such a round is tracked as well, with -1 as the level id when there is no level.
  Reset();
  lastHelp_ = Ladder(reason);
  auto* screen = GameController.Get();
  const auto& level = screen ? screen->CurrentLevelInfo() : nullptr;
  AnalyticsController::Instance()->TrackDeadlockHelp(
      level ? level->LevelId() : -1, reason == Reason::Timer ? AnalyticsController::DeadlockHelpReason::Timer
                                                             : AnalyticsController::DeadlockHelpReason::Mistakes);
}

Corvane::Tutorials::TutorialType DeadlockHelpGameProcessor::Ladder(Reason reason) {
  auto* screen = GameController.Get();
  auto* board = screen ? screen->crosswordController.Get() : nullptr;
  const int unguessed = board ? board->GetUnguessedWordsCount() : 0;
  // A missing screen or board counts as 0 words and ends here too.
  if (unguessed == 0) return TutorialType::None;
  // Cleared because the later returns hand back lastHelp_: without this the final rung could
  // report the finger of an earlier round.
  lastHelp_ = TutorialType::None;
  auto& inventory = PlayerInventory::Instance();
  auto& settings = GameSettings::Instance();
  // Locked hints enter none of the lists. A hint can be both owned and affordable; a price equal
  // to the coin balance still counts as affordable.
  std::vector<PlayerItem> owned, affordable, unlocked;
  for (const auto& [item, tutorial] : HintTutorialMap()) {
    if (!inventory.IsHintUnlocked(item)) continue;
    unlocked.push_back(item);
    if (inventory.HintCount(item) > 0) owned.push_back(item);
    const auto* info = settings.HintsSettings.GetHintSettings(item);
    if (info && info->HintPrice <= inventory.CoinsCount()) affordable.push_back(item);
  }
  if (OfferHint(unguessed, owned, reason) || OfferHint(unguessed, affordable, reason)) return lastHelp_;

  auto* views = screen ? screen->GameScreenView() : nullptr;
  auto* roulette = views ? views->ZavaruZuvudView() : nullptr;
  const bool rouletteShown = roulette && roulette->GetGameObject().ActiveInHierarchy();
  const auto& spins = settings.ZavaruZuvudSettings;
  if (rouletteShown && spins.Unlocked() && spins.SpinsCount() > 0) {
    Raise(TutorialType::DeadlineZavaruZuvudButton, reason);
    return lastHelp_;
  }
  const bool r = spins.Unlocked() && rouletteShown;
  const auto& coins = settings.RewardedCoinsButtonSettings;
  const bool c = coins.Unlocked() && coins.AreRewardedAllowed();
  if ((r || c) && Corvane::Utils::PlatformUtils::IsInternetAvailable()) {
    // The flag starts true, so with both available the roulette goes first, then the coins, then
    // the roulette. It flips even when only one was available: a first round with the roulette
    // alone makes the next round with both pick the coins.
    const bool roulettePick = r && (!c || isDideraTurn_);
    Raise(roulettePick ? TutorialType::DeadlineZavaruZuvudButton : TutorialType::DeadlineRewardedCoinsButton, reason);
    isDideraTurn_ = !isDideraTurn_;
    return lastHelp_;
  }
  // The result is not needed: lastHelp_ already holds the raised finger, or None from the clearing
  // above.
  OfferHint(unguessed, unlocked, reason);
  return lastHelp_;
}

// Candidates without a restriction give false, which lets the ladder go on. A raised finger gives
// true even when there is no level to report it against.
bool DeadlockHelpGameProcessor::OfferHint(int unguessed, const std::vector<PlayerItem>& candidates, Reason reason) {
  const PlayerItem chosen = ChooseHint(unguessed, candidates, OrderedRestrictions(deadlockHelpInfo_));
  if (chosen == PlayerItem::None) return false;
  auto it = std::find_if(HintTutorialMap().begin(), HintTutorialMap().end(),
                         [chosen](const auto& e) { return e.first == chosen; });
  if (it == HintTutorialMap().end()) return false;
  Raise(it->second, reason);
  if (auto* screen = GameController.Get())
    if (const auto& level = screen->CurrentLevelInfo())
      AnalyticsController::Instance()->TrackDeadlockHint(
          level->Type, level->LevelId(), Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName(), chosen);
  return true;
}

// Sets lastHelp_ together with the event, which is what Ladder returns. The per-reason counter is
// skipped when the segment yields none.
void DeadlockHelpGameProcessor::Raise(TutorialType tutorial, Reason reason) {
  Corvane::Tutorials::TutorialsController::Instance()->SetEvent(tutorial);
  lastHelp_ = tutorial;
  using Corvane::Modules::Segmentation::AttributeNames;
  if (auto* counts = Corvane::Modules::Segmentation::Segment::Instance()
                         .Get<Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray>(
                             reason == Reason::Timer ? AttributeNames::kDeadlockCountsTimer
                                                     : AttributeNames::kDeadlockCountsMistakes))
    counts->Increment();
}

}  // namespace Corvane::Screens::Game

#pragma once
// Notices a stuck player (no progress for the configured time, or the configured
// number of wrong words of two letters or more) and points a tutorial finger at the
// help that suits them best: an owned hint, an affordable hint, a free roulette spin,
// the roulette or the rewarded coins in turn (online), or any unlocked hint. Hints are
// chosen by how many words are still unguessed.
#include <utility>
#include <vector>

#include "data/settings/DeadlockHelpInfo.h"
#include "game/processors/BaseGameProcessor.h"
#include "game/tutorials/TutorialType.h"

namespace Corvane::Screens::Game {

class DeadlockHelpGameProcessor : public BaseGameProcessor {
 public:
  using PlayerItem = Corvane::Models::PlayerItem;
  using TutorialType = Corvane::Tutorials::TutorialType;
  // The hints the help offers, each with its finger, in this order.
  static const std::vector<std::pair<PlayerItem, TutorialType>>& HintTutorialMap();
  // A restriction per hint type in the settings' order: entries naming no item are
  // dropped; a later entry of a type replaces the earlier one in its place.
  using Restrictions = std::vector<std::pair<PlayerItem, int>>;
  static Restrictions OrderedRestrictions(const Corvane::Models::Data::Settings::DeadlockHelpInfo& info);
  // Among `candidates`, the restriction with the largest unguessed count not above
  // `unguessed`, else the one with the smallest (the first on a tie); None when no
  // candidate has a restriction.
  static PlayerItem ChooseHint(int unguessed, const std::vector<PlayerItem>& candidates,
                               const Restrictions& restrictions);

  explicit DeadlockHelpGameProcessor(kiln::Ref<GameScreenController> gameController);

  void Update() override;
  void OnGameScreenShown() override;
  void OnHintClick(PlayerItem) override { Reset(); }
  void OnZavaruZuvudClick() override { Reset(); }
  void OnShuffleAlphabet() override {}
  void OnWordSelected(const std::string& selectedWord, SelectWordResult result) override;

  // The finger the last help raised (None when it offered nothing).
  TutorialType LastHelp() const { return lastHelp_; }
  float TimerDelay() const { return timerDelay_; }
  int WrongWordsCount() const { return wrongWordsCount_; }

 private:
  enum class Reason { Timer, Mistakes };
  void Reset();
  void GiveHelp(Reason reason);
  // The ladder; returns the finger raised, None when nothing was offered.
  TutorialType Ladder(Reason reason);
  bool OfferHint(int unguessed, const std::vector<PlayerItem>& candidates, Reason reason);
  void Raise(TutorialType tutorial, Reason reason);

  float timerDelay_ = 0;
  int wrongWordsCount_ = 0;
  bool isActive_ = false;
  bool isDideraTurn_ = true;
  Corvane::Models::Data::Settings::DeadlockHelpInfo deadlockHelpInfo_;
  TutorialType lastHelp_ = TutorialType::None;
};

}  // namespace Corvane::Screens::Game

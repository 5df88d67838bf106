#pragma once
// The game screen's quest aid, made for simple levels while quests are enabled: it
// starts the quest delay at the opened level, offers the bird on a suitable level
// once the configured number of words is found (at once for 0), sends an ignored
// bird away after the configured further words, brings back a bird offered on this
// level before, and releases the bird when the screen closes.
//
// A level suits an offer when the catalogue is not empty, the level carries no other
// tutorial, its id + 1 reaches StartLevel, no quest task is current, some catalogue
// type is switched on, and the level lies outside the quest delay (waived until the
// first bird of the language has been offered).
#include "game/processors/BaseGameProcessor.h"
#include "foundation/TransformData.h"

namespace kiln {
class Transform;
}

namespace Corvane::Screens::Game {

class QuestGameProcessor : public BaseGameProcessor {
 public:
  explicit QuestGameProcessor(kiln::Ref<GameScreenController> gameController);

  void Update() override {}
  void OnStartGameScreenShow() override;
  void OnGameScreenShown() override {}
  void OnGameScreenClosed() override;
  void OnHintClick(Corvane::Models::PlayerItem) override {}
  void OnZavaruZuvudClick() override {}
  void OnShuffleAlphabet() override {}
  void OnWordSelected(const std::string& selectedWord, SelectWordResult result) override;
  void OnWordAcceptedFromHint() override;
  void OnLevelComplete() override;

  bool IsSuitableLevel() const;
  // The top centre of a letter cell with clear cells above it, and the board's scale.
  Corvane::Utils::TransformData QuestButtonTransformData() const;

 private:
  int FoundWordsCount() const;
  bool HidingCondition() const;
  bool TryShow();
  void TryHide();
  void AfterWord();
  kiln::Transform* ButtonParent() const;
  int LevelId() const;
};

}  // namespace Corvane::Screens::Game

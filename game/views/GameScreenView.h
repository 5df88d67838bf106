#pragma once
// The game screen's header widgets and background, switched for the level type: the
// daily-level header on daily levels, the roulette button on main levels once the
// roulette is unlocked, the rewarded-coins button once its feature is unlocked.
#include "data/LevelInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "foundation/chapters/ChapterSettings.h"
#include "game/views/DailyLevelHeaderView.h"
#include "game/views/ZavaruZuvudView.h"

namespace Corvane::Screens::Game::Views {

class GameScreenView : public kiln::Component {
 public:
  using LevelInfo = Corvane::Models::Data::LevelInfo;

  // Scene values.
  kiln::Ref<Views::ZavaruZuvudView> zavaruZuvudView;
  kiln::Ref<kiln::GameObject> rewardedCoinsButton;
  kiln::Ref<Views::DailyLevelHeaderView> dailyLevelHeaderView;
  kiln::Ref<kiln::Image> backgroundImage;
  kiln::SpritePtr dailyLevelBackgroundSprite;
  Corvane::Modules::Chapters::ChapterSettings chapterSettings;

  void UpdateHeaderViews(const LevelInfo& levelInfo);
  void UpdateGameViews(const LevelInfo& levelInfo);
  // At the end of showing the screen.
  void OnShow(const LevelInfo& levelInfo);
  // The chapter's game-screen picture for a Simple level, the daily picture for a
  // daily level; any other type throws std::out_of_range.
  kiln::SpritePtr GetGameBackgroundSprite(const LevelInfo& levelInfo) const;

  Views::DailyLevelHeaderView* DailyLevelHeaderView() const { return dailyLevelHeaderView.Get(); }
  Views::ZavaruZuvudView* ZavaruZuvudView() const { return zavaruZuvudView.Get(); }
  kiln::GameObject* RewardedCoinsButton() const { return rewardedCoinsButton.Get(); }

 private:
  // Whether the roulette button shows on this level; sets it active accordingly.
  bool UpdateRouletteButton(const LevelInfo& levelInfo);
};

}  // namespace Corvane::Screens::Game::Views

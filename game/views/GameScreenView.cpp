/*
 * Decides which parts of the game screen are active for a level and which background it gets. The
 * level type and the unlock state in the game settings drive these choices. The header update and
 * OnShow both go through UpdateRouletteButton, and its result tells them whether to notify that
 * view.
 */
#include "game/views/GameScreenView.h"

#include <stdexcept>
#include <string>

#include "data/settings/GameSettings.h"
#include "engine/EnumNames.h"
#include "engine/GameObject.h"

namespace Corvane::Screens::Game::Views {

namespace {
using Corvane::Models::Data::Settings::GameSettings;
}  // namespace

// True means the view exists and is now active, so callers may use zavaruZuvudView without another
// check.
bool GameScreenView::UpdateRouletteButton(const LevelInfo& levelInfo) {
  auto* roulette = zavaruZuvudView.Get();
  if (!roulette) return false;
  const bool active = levelInfo.Type != LevelInfo::LevelType::DailyLevel && GameSettings::Instance().ZavaruZuvudSettings.Unlocked();
  roulette->GetGameObject().SetActive(active);
  return active;
}

void GameScreenView::UpdateHeaderViews(const LevelInfo& levelInfo) {
  if (auto* header = dailyLevelHeaderView.Get())
    header->GetGameObject().SetActive(levelInfo.Type == LevelInfo::LevelType::DailyLevel);
  if (auto* button = rewardedCoinsButton.Get())
    button->SetActive(GameSettings::Instance().RewardedCoinsButtonSettings.Unlocked());
  if (UpdateRouletteButton(levelInfo)) zavaruZuvudView->OnBeforeShow();
}

void GameScreenView::UpdateGameViews(const LevelInfo& levelInfo) {
  if (auto* image = backgroundImage.Get()) image->SetSprite(GetGameBackgroundSprite(levelInfo));
}

void GameScreenView::OnShow(const LevelInfo& levelInfo) {
  // Works out the visibility again, so a setting changed since the header update is taken into
  // account.
  if (UpdateRouletteButton(levelInfo)) zavaruZuvudView->OnShow();
}

// Simple levels take the sprite of the chapter their level id belongs to, while daily levels share
// one sprite. Another type throws, so a new level type needs a case here.
kiln::SpritePtr GameScreenView::GetGameBackgroundSprite(const LevelInfo& levelInfo) const {
  switch (levelInfo.Type) {
    case LevelInfo::LevelType::Simple:
      return chapterSettings
          .GetChapterResources(GameSettings::Instance().ChaptersSettings.ChapterByLevel(levelInfo.LevelId()))
          .GameScreenSprite;
    case LevelInfo::LevelType::DailyLevel:
      return dailyLevelBackgroundSprite;
    default:
      throw std::out_of_range("levelType " + std::string(kiln::EnumName(levelInfo.Type)));
  }
}

}  // namespace Corvane::Screens::Game::Views

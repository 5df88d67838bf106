#pragma once
// The tutorials that add nothing but their type: requested by the feature that owns
// the target, completed by a tap on it (the setting's click link) or as their scene
// flags say. `type` is a scene field where the catalogue lets the scene set another.
#include "game/tutorials/TutorialSetting.h"

namespace Corvane::Tutorials {

template <TutorialType kType>
class TypedTutorialLogic : public TutorialSetting {
 public:
  TutorialType type = kType;
  TutorialType GetTutorialType() const override { return type; }
};

template <TutorialType kType>
class FixedTutorialLogic : public TutorialSetting {
 public:
  TutorialType GetTutorialType() const override { return kType; }
};

using ExtraWordsCouldronButtonTutorialLogic = TypedTutorialLogic<TutorialType::ExtraWordsCouldronButton>;
using StarsBonusBoxTutorialLogic = TypedTutorialLogic<TutorialType::StarsBonusBox>;
using PlayButtonTutorialLogic = TypedTutorialLogic<TutorialType::PlayButton>;
using DailyLevelPlayTutorialLogic = TypedTutorialLogic<TutorialType::DailyLevelPlay>;
using PiggyBankTutorialLogic = FixedTutorialLogic<TutorialType::PiggyBank>;
using QuestActivationTutorialLogic = FixedTutorialLogic<TutorialType::QuestActivation>;
using RewardedCoinsButtonTutorialLogic = FixedTutorialLogic<TutorialType::RewardedCoinsButton>;
using PredictionTutorialLogic = FixedTutorialLogic<TutorialType::Prediction>;
using LightingHintButtonTutorialLogic = TypedTutorialLogic<TutorialType::LightingHintButton>;
using WandHintButtonTutorialLogic = TypedTutorialLogic<TutorialType::WandHintButton>;
using RocketHintButtonTutorialLogic = TypedTutorialLogic<TutorialType::RocketHintButton>;

}  // namespace Corvane::Tutorials

#pragma once
// The roulette's spin button: a free spin while the player owns one, else a spin paid
// by a rewarded ad while ad-paid spins are left, else the toast "Info.NoAttempts".
// Either way a spin is announced by RewardedFinished with the from-rewarded flag.
#include <vector>

#include "commerce/ads/IRewardedCallback.h"
#include "commerce/ads/RewardedButton.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

namespace Corvane::Dialogs::ZavaruZuvud {

class ZavaruZuvudRewardedButton : public Corvane::Modules::Ads::RewardedButton,
                                  public Corvane::Modules::Ads::IRewardedCallback {
 public:
  static constexpr const char* kFreeSpinKey = "GameScreen.ZavaruZuvud.FreeSpin";
  static constexpr const char* kRewardedSpinKey = "GameScreen.ZavaruZuvud.RewardedSpin";
  static constexpr const char* kNoAttemptsKey = "Info.NoAttempts";

  // Template fields.
  std::vector<kiln::Ref<kiln::RichTextLabel>> buttonLabels;
  kiln::Ref<kiln::Image> buttonImage;
  kiln::Color buttonFreeColor{0.42f, 0.75f, 0.32f, 1};
  kiln::Color buttonRewardedColor{0.3f, 0.55f, 0.9f, 1};
  kiln::Ref<kiln::GameObject> rewardedIcon;
  kiln::Ref<kiln::Button> button;

  // A spin to make: false for a free one, true for one an ad paid for.
  kiln::Event<bool> RewardedFinished;

  bool IsUseAvailable() const;
  bool IsAlternativeFreeUseAvailable() const;
  bool IsAvailableNow() const;
  void UpdateView();
  void OnClick();
  // A free spin when the button is shown and a free spin is owned.
  bool TryMakeFreeSpin();
  void MakeFreeSpin() { TryMakeFreeSpin(); }
  // The ad's outcome: a success announces the spin; a failure or cancel nothing.
  void RewardCallback(bool isSuccess, bool fromRewarded) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  kiln::Subscription spinsChanged_, rewardedChanged_;
};

}  // namespace Corvane::Dialogs::ZavaruZuvud

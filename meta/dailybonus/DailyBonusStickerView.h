#pragma once
// The daily-bonus sticker of the main menu: how many cards of the page are claimed
// ("1/6") and the countdown to the next page, or "Free" once the cooldown is over.
// It shows only while the daily bonus is unlocked and has pages, and checks again
// whenever the unlocked level changes. A tap opens the dialog while there is a card
// to claim; otherwise a toast says the page is done.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/GrayscaleImage.h"
#include "foundation/GrayscaleText.h"
#include "meta/dailybonus/DailyBonusGroup.h"
#include "shell/Timer.h"

namespace Corvane::Views::MainScreen::MainMenu {

class DailyBonusStickerView : public kiln::Component {
 public:
  static constexpr const char* kCompleteKey = "Notification.DailyBonus.Complete";
  static constexpr const char* kFreeKey = "Sticker.DailyBonus.Free";
  // The placement the sticker opens the dialog from.
  static constexpr const char* kPlacement = "main_menu_sticker";
  static constexpr float kToastSeconds = 1.5f;

  // Scene fields: the sticker's view (shown or hidden) with its button, the picture
  // and the texts that turn grey once every card is claimed, and the three labels.
  kiln::Ref<kiln::GameObject> stickerView;
  kiln::Ref<kiln::Button> button;
  kiln::Ref<Corvane::Utils::GrayscaleImage> img;
  std::vector<kiln::Ref<Corvane::Utils::GrayscaleText>> labels;
  kiln::Ref<kiln::RichTextLabel> labelTimer;
  kiln::Ref<kiln::RichTextLabel> labelFree;
  kiln::Ref<kiln::RichTextLabel> labelCount;

  // Unlocked, and the cooldown is over or the stored page still has a card to claim.
  static bool IsActive();
  // The countdown text "hh:mm:ss" (hours counted whole) of the seconds left.
  static std::string TimerText(long long secondsLeft);

  void Reload();
  // Bound to the button with kPlacement.
  void OnClick(const std::string& placement);

  const Corvane::Modules::DailyBonus::DailyBonusGroup& Page() const { return page_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshVisibility();
  void StartTimer();
  void DropTimer();
  void OnTimer(long long secondsLeft);

  Corvane::Modules::DailyBonus::DailyBonusGroup page_;
  std::shared_ptr<Corvane::Modules::Timer::Timer> timer_;
  kiln::Subscription timerSubscription_, click_, unlockedLevel_, bonusChange_, languageChange_;
};

}  // namespace Corvane::Views::MainScreen::MainMenu

#pragma once
// The character-bonus roulette button of the game screen: the free spins left (or
// the sale countdown while a spin sale runs) and the sale tag. A click opens the
// roulette dialog, then raises EventClick.
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/IEventClick.h"

namespace Corvane::Modules::Timer {
class Timer;
class TimerTextView;
}
namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {
class ZavaruZuvudSettings;
}

namespace Corvane::Screens::Game::Views {

class ZavaruZuvudView : public kiln::Component, public Corvane::Tutorials::IEventClick {
 public:
  static constexpr const char* kZeroSpinsKey = "GameScreen.ZavaruZuvud.ZeroSpins";
  static constexpr const char* kSaleTimerKey = "DideraSale";

  // Scene values.
  kiln::Ref<kiln::GameObject> saleTag;
  // The sale countdown; its label also shows the spins left.
  kiln::Ref<Corvane::Modules::Timer::TimerTextView> timerSaleText;

  kiln::Event<> EventClick;
  kiln::Event<>& GetEventClick() override { return EventClick; }

  // Plays the click, opens the roulette dialog, raises EventClick.
  void OnClick();
  // Lets the roulette start a spin sale when its conditions hold.
  void OnBeforeShow();
  // The reminder and first-time tutorials come with the roulette's tutorials.
  void OnShow();
  void UpdateView();
  // Seconds left of the sale; -1 when it has run out.
  void OnSaleTimerUpdate(long long seconds);

  kiln::RichTextLabel* SpinsInfoText() const;
  static Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudSettings& Settings();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DropSaleTimer();

  std::shared_ptr<Corvane::Modules::Timer::Timer> saleTimer_;
  kiln::Subscription saleTimerCallback_;
  kiln::Subscription spinsCountChanged_;
  kiln::Subscription saleActivated_;
};

}  // namespace Corvane::Screens::Game::Views

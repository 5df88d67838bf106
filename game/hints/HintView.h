#pragma once
// One hint button of the game screen: its content shows only while the hint is
// unlocked; the owned count on one badge, the price on another when none is owned.
// A press raises Use with the item and EventClick (what a tutorial pointing at the
// button listens to), both only while the hint is unlocked. It refreshes when
// enabled and after every hint-count write.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "data/PlayerItem.h"
#include "foundation/IEventClick.h"
#include "game/tutorials/TutorialType.h"

namespace Corvane::Screens::Game::Hints {

class HintView : public kiln::Component, public Corvane::Tutorials::IEventClick {
 public:
  // Scene values; the four badge parts may be left unset.
  kiln::Ref<kiln::GameObject> contentView;
  Corvane::Models::PlayerItem playerItem = Corvane::Models::PlayerItem::Lightning;
  kiln::Ref<kiln::GameObject> hintCountPanel;
  kiln::Ref<kiln::RichTextLabel> hintCountText;
  kiln::Ref<kiln::GameObject> hintCostPanel;
  kiln::Ref<kiln::RichTextLabel> hintCostText;
  // The button whose press runs OnUse and OnClick.
  kiln::Ref<kiln::Button> button;

  kiln::Event<> EventClick;
  kiln::Event<Corvane::Models::PlayerItem> Use;
  kiln::Event<>& GetEventClick() override { return EventClick; }

  void UpdateViews();
  bool IsUnlocked() const;
  // Bound to the button: OnUse, then OnClick.
  void OnUse();
  void OnClick();

  static Corvane::Tutorials::TutorialType TransformPlayerItemToTutorialType(Corvane::Models::PlayerItem item);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  kiln::Subscription countChanged_;
  kiln::Subscription press_;
};

}  // namespace Corvane::Screens::Game::Hints

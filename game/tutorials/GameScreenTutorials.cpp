/*
 * Puts tutorial settings on the game screen's widgets and lays further ones over its board. The
 * button helper and the finger helper add settings straight to an existing button, so one button
 * can carry several settings of different types. The board helper instead creates a stretched
 * object of its own and leaves it inactive while the settings get their links. Activating that
 * object is the last step for a board tutorial, because a setting registers with the tutorials
 * controller when it is enabled. Nothing is shown from here: the controller later picks among the
 * requested settings by their multi-play flag and priority.
 */
#include "game/tutorials/GameScreenTutorials.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScreenController.h"
#include "game/alphabet/GameAlphabetController.h"
#include "game/crossword/CrosswordController.h"
#include "game/hints/HintView.h"
#include "game/tutorials/CoinMidasSecondStepTutorialLogic.h"
#include "game/tutorials/crossword/CoinMidasFirstStepTutorialLogic.h"
#include "game/tutorials/crossword/CursedWordTutorialLogic.h"
#include "game/tutorials/crossword/FireflyHintTutorialLogic.h"
#include "game/tutorials/crossword/MagicWandTutorial.h"
#include "game/tutorials/crossword/TarotCardTutorialLogic.h"
#include "game/tutorials/logics/TypedTutorialLogics.h"
#include "game/tutorials/logics/UniversalTutorialLogic.h"
#include "game/tutorials/logics/ZavaruZuvudButtonTutorialLogic.h"
#include "game/views/ExtraWordsCauldronView.h"
#include "game/views/GameScreenView.h"
#include "game/views/ZavaruZuvudView.h"

namespace Corvane::Tutorials {

namespace {

using Corvane::Models::PlayerItem;

const std::vector<CombineType> kLifted{CombineType::Background, CombineType::HandClick, CombineType::Message};
// Without the background part no dim lies over the screen and there is no container to lift the
// button into.
const std::vector<CombineType> kFinger{CombineType::HandPointer};

// A button's tutorial: the button is lifted above the dim, tapped to complete it.
template <class Setting>
Setting* OnButton(kiln::GameObject& button, IEventClick* click, int priority) {
  auto* setting = button.AddComponent<Setting>();
  setting->combines = kLifted;
  setting->typeParent = TypeParent::ViewToTutorial;
  // The link holds a component, so the cast looks for the component behind the click interface. A
  // null result means the setting subscribes to no click when it is enabled.
  setting->eventClick = dynamic_cast<kiln::Component*>(click);
  // Bottom is left out, so the message is not offered a place under the button.
  setting->orientationsMessages = {Orientation::Top, Orientation::Left, Orientation::Right};
  // The higher number is served first among settings with the same multi-play flag: with a hint at
  // 5 and the roulette at 4 both requested, the hint goes first.
  setting->priority = priority;
  return setting;
}

// A deadlock finger on a button: only the hand, over the screen; tapping the button
// completes it.
UniversalTutorialLogic* Finger(kiln::GameObject& button, IEventClick* click, TutorialType type) {
  auto* setting = button.AddComponent<UniversalTutorialLogic>();
  setting->tutorialType = type;
  setting->combines = kFinger;
  setting->eventClick = dynamic_cast<kiln::Component*>(click);
  // Multi-play lets the finger appear while another overlay is up. It also sorts ahead of ordinary
  // settings whatever their priority, so a finger at 0 goes before a button tutorial at 5.
  setting->isMultiPlay = true;
  return setting;
}

// A board tutorial: an empty rect over the screen, lifted with the cells it raises;
// its message sits at a fixed place of the screen.
template <class Setting>
Setting* OverBoard(kiln::RectTransform& root, const std::string& name, Orientation messagePlace,
                   std::vector<CombineType> combines = kLifted) {
  auto* rect = kiln::CreateStretchedUIObject(name, &root);
  // Inactive before the component is added, so that enabling, and with it the registration, waits
  // until the caller has filled in the fields.
  rect->GetGameObject().SetActive(false);
  auto* setting = rect->GetGameObject().AddComponent<Setting>();
  setting->combines = std::move(combines);
  setting->typeParent = TypeParent::ViewToTutorial;
  setting->orientationsMessages = {messagePlace};
  // Above the 3 to 5 of the button tutorials, so a board tutorial requested together with one of
  // them goes first.
  setting->priority = 10;
  return setting;
}

}  // namespace

// A hint, cauldron or roulette view that is absent is skipped together with its tutorials, while
// the board tutorials are created in every case. Hints of other items than the three below get no
// setting.
void GameScreenTutorials::Build(Corvane::Screens::Game::GameScreenController& screen, kiln::RectTransform& root) {
  for (auto& ref : screen.hintViews) {
    auto* hint = ref.Get();
    if (!hint) continue;
    kiln::GameObject& button = hint->GetGameObject();
    switch (hint->playerItem) {
      case PlayerItem::Lightning:
        OnButton<LightingHintButtonTutorialLogic>(button, hint, 5);
        Finger(button, hint, TutorialType::DeadlineLightingHintButton);
        break;
      case PlayerItem::Wand:
        OnButton<WandHintButtonTutorialLogic>(button, hint, 5);
        Finger(button, hint, TutorialType::DeadlineWandHintButton);
        break;
      case PlayerItem::Rocket:
        OnButton<RocketHintButtonTutorialLogic>(button, hint, 5);
        Finger(button, hint, TutorialType::DeadlineRocketHintButton);
        break;
      default:
        break;
    }
  }
  if (auto* cauldron = screen.extraWordsCauldronView.Get())
    OnButton<ExtraWordsCouldronButtonTutorialLogic>(cauldron->GetGameObject(), cauldron, 3);
  if (auto* views = screen.gameScreenView.Get())
    if (auto* roulette = views->ZavaruZuvudView()) {
      auto* first = OnButton<ZavaruZuvudButtonTutorialLogic>(roulette->GetGameObject(), roulette, 4);
      // Read on enable: by default the setting then requests itself, with no outside call to
      // SetEvent.
      first->isOnEnable = true;
      Finger(roulette->GetGameObject(), roulette, TutorialType::DeadlineZavaruZuvudButton);
      // The reminder asks for itself when the button is enabled; the deadline finger above has no
      // such flag and waits for a request.
      Finger(roulette->GetGameObject(), roulette, TutorialType::DideraReminder)->isOnEnable = true;
    }

  auto* board = screen.crosswordController.Get();
  // Links the board first and activates second, since activation runs the enable handler. Whatever
  // else a setting needs must be set before it is passed in here.
  auto link = [board](auto* setting) {
    setting->crosswordController = board;
    setting->GetGameObject().SetActive(true);
    return setting;
  };
  const std::vector<CombineType> noHand{CombineType::Background, CombineType::Message};
  link(OverBoard<TarotCardTutorialLogic>(root, "TarotCardTutorial", Orientation::GameScreenBottom));
  link(OverBoard<CursedWordTutorialLogic>(root, "CursedWordTutorial", Orientation::GameScreenBottom));
  link(OverBoard<CoinMidasFirstStepTutorialLogic>(root, "CoinMidasFirstStepTutorial", Orientation::GameScreenBottom));
  link(OverBoard<CoinMidasThirdStepTutorialLogic>(root, "CoinMidasThirdStepTutorial", Orientation::GameScreenBottom));
  // Wired by hand because this step needs the letter wheel as well as the board; both links and
  // the flag are in place before the object is activated.
  auto* second = OverBoard<CoinMidasSecondStepTutorialLogic>(root, "CoinMidasSecondStepTutorial",
                                                              Orientation::GameScreenTop, noHand);
  second->crosswordController = board;
  second->alphabetController = screen.alphabetController;
  second->controlTutorialHideByCode = true;
  second->GetGameObject().SetActive(true);
  auto* firefly = OverBoard<FireflyHintFirstStepTutorialLogic>(root, "FireflyHintFirstStepTutorial",
                                                                Orientation::GameScreenBottom, noHand);
  firefly->screenController = &screen;
  // The done flag is cleared as soon as the overlay is shown, so leaving the level halfway does
  // not bring this step back.
  firefly->showOnlyOnce = true;
  link(firefly);
  auto* last = OverBoard<FireflyHintSecondStepTutorialLogic>(root, "FireflyHintSecondStepTutorial",
                                                              Orientation::GameScreenBottom, noHand);
  last->screenController = &screen;
  last->showOnlyOnce = true;
  link(last);
  auto* wand = OverBoard<MagicWandTutorial>(root, "MagicWandTutorial", Orientation::GameScreenBottom,
                                            {CombineType::HandPointer, CombineType::Message});
  // Replaces the lifting mode set by OverBoard: the container for lifted views belongs to the
  // background part, which this overlay does not have.
  wand->typeParent = TypeParent::Default;
  wand->controlTutorialHideByCode = true;
  wand->showOnlyOnce = true;
  // Lets the controller choose this setting while a dialog is active; the other board tutorials
  // wait until the dialog is gone.
  wand->needShowOnDialogsToo = true;
  link(wand);
}

}  // namespace Corvane::Tutorials

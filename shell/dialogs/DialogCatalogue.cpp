/*
 * Turns a dialog type into a live controller component on a template root. The whole mapping is
 * one switch that keeps no state, so the same type gives the same class on each call.
 * DialogTemplates::Panel calls it while laying out a template, after the root has its canvas and
 * raycaster. A controller reports its own type through GetDialogType, which is also its pool key,
 * so a case here and the class it adds have to agree on the type.
 */
#include "shell/dialogs/DialogCatalogue.h"

#include "commerce/ads/RewardedCoinsButtonConfirmationDialogController.h"
#include "commerce/noads/NoAdsDialogController.h"
#include "commerce/offers/ExtraCoinsOfferDialogController.h"
#include "commerce/offers/PlacementOffersSetDialogController.h"
#include "commerce/offers/RejectionConfirmationDialogController.h"
#include "commerce/offers/ShopSalesDialog.h"
#include "commerce/shop/ShopDialog.h"
#include "debug/CheatPanelDialogController.h"
#include "game/dialogs/DictionaryDialogController.h"
#include "game/dialogs/ExtraWordsDialogController.h"
#include "game/dialogs/LevelCompleteDialogController.h"
#include "game/dialogs/TutorialDialogController.h"
#include "game/dialogs/WordDescriptionDialogController.h"
#include "meta/chapters/ChaptersDialogController.h"
#include "meta/dailybonus/DailyBonusDialogController.h"
#include "meta/dailylevel/DailyLevelChestInfoDialogController.h"
#include "meta/dailylevel/DailyLevelIntroDialogController.h"
#include "meta/dailylevel/DailyLevelOpenChestDialogController.h"
#include "meta/dailylevel/DailyLevelTutorialDialogController.h"
#include "meta/piggybank/PiggyBankDialogController.h"
#include "meta/prediction/PredictionDialogController.h"
#include "meta/quests/QuestDialogController.h"
#include "meta/rateus/RateUsDialogController.h"
#include "meta/rewards/ReceiveItemsDialogController.h"
#include "meta/rewards/RewardDialogController.h"
#include "meta/rewards/SimpleReceiveItemsDialogController.h"
#include "meta/roulette/ZavaruZuvudDialogController.h"
#include "meta/update/UpdateDialogController.h"
#include "meta/welcomegift/WelcomeGiftDialogController.h"
#include "shell/dialogs/ExitDialogController.h"
#include "shell/dialogs/LoadingDialogController.h"
#include "shell/dialogs/LockScreenDialogController.h"
#include "shell/dialogs/NotificationDialogController.h"
#include "shell/dialogs/TermsOfUseDialogController.h"
#include "shell/dialogs/WaitingDialogController.h"

namespace Corvane::Dialogs {

// Adds a new component on each call and does not look for one already there, so call it once per
// root. The caller gets the controller as its base class; code that must fill fields of the
// concrete class needs the concrete pointer from AddComponent instead.
BaseDialogController* DialogCatalogue::AddController(kiln::GameObject& root, DialogType type) {
  // There is no default case, so a compiler that checks enum switches can point out a new
  // DialogType that was given no class here.
  switch (type) {
    case DialogType::None: return nullptr;
    // Loading, LevelComplete, LockScreen, Notification and Waiting also have builders in
    // DialogTemplates.cpp that add the same classes directly. To change the class of one of these
    // types, change it in both places.
    case DialogType::Loading: return root.AddComponent<LoadingDialogController>();
    case DialogType::LevelComplete: return root.AddComponent<LevelCompleteDialogController>();
    case DialogType::Dictionary: return root.AddComponent<DictionaryDialogController>();
    case DialogType::WordDescription: return root.AddComponent<WordDescriptionDialogController>();
    case DialogType::Tutorial: return root.AddComponent<TutorialDialogController>();
    case DialogType::CheatPanel: return root.AddComponent<CheatPanelDialogController>();
    case DialogType::Chapters: return root.AddComponent<ChaptersDialogController>();
    case DialogType::Shop: return root.AddComponent<ShopDialog>();
    case DialogType::Notification: return root.AddComponent<NotificationDialogController>();
    case DialogType::DailyBonus: return root.AddComponent<DailyBonusDialogController>();
    // Kept as a case of its own so that the switch names the type. DialogTemplates::OpenedTypes
    // leaves out this type and None, so no template is registered for either; giving this one a
    // class means changing that filter as well.
    case DialogType::GameBoostInfo: return nullptr;
    case DialogType::ZavaruZuvud: return root.AddComponent<ZavaruZuvudDialogController>();
    case DialogType::PiggyBank: return root.AddComponent<PiggyBankDialogController>();
    case DialogType::ReceiveItems: return root.AddComponent<ReceiveItemsDialogController>();
    case DialogType::ExtraWords: return root.AddComponent<ExtraWordsDialogController>();
    // The class name does not follow the type name here, nor for OffersSet below, so search by the
    // enum member when looking for the class behind a dialog.
    case DialogType::CustomSale: return root.AddComponent<ShopSalesDialog>();
    case DialogType::RateUs: return root.AddComponent<RateUsDialogController>();
    case DialogType::LockScreen: return root.AddComponent<LockScreenDialogController>();
    case DialogType::DailyLevelOpenChest: return root.AddComponent<DailyLevelOpenChestDialogController>();
    case DialogType::DailyLevelIntro: return root.AddComponent<DailyLevelIntroDialogController>();
    case DialogType::DailyLevelTutorial: return root.AddComponent<DailyLevelTutorialDialogController>();
    case DialogType::DailyLevelChestInfo: return root.AddComponent<DailyLevelChestInfoDialogController>();
    case DialogType::Waiting: return root.AddComponent<WaitingDialogController>();
    case DialogType::RewardedCoinsButtonConfirmation:
      return root.AddComponent<RewardedCoinsButtonConfirmationDialogController>();
    case DialogType::ExtraCoinsOffer: return root.AddComponent<ExtraCoinsOfferDialogController>();
    case DialogType::WelcomeGift: return root.AddComponent<WelcomeGiftDialogController>();
    case DialogType::Quest: return root.AddComponent<QuestDialogController>();
    case DialogType::SimpleReceiveItems: return root.AddComponent<SimpleReceiveItemsDialogController>();
    case DialogType::Exit: return root.AddComponent<ExitDialogController>();
    case DialogType::TermsOfUse: return root.AddComponent<TermsOfUseDialogController>();
    case DialogType::Update: return root.AddComponent<UpdateDialogController>();
    case DialogType::OffersSet: return root.AddComponent<PlacementOffersSetDialogController>();
    case DialogType::NoAds: return root.AddComponent<NoAdsDialogController>();
    case DialogType::Reward: return root.AddComponent<RewardDialogController>();
    case DialogType::Prediction: return root.AddComponent<PredictionDialogController>();
    case DialogType::RejectionConfirmation: return root.AddComponent<RejectionConfirmationDialogController>();
  }
  // Reached only by a value that matches no case, such as an integer cast to DialogType. The root
  // is then left as it was, without a controller.
  return nullptr;
}

}  // namespace Corvane::Dialogs

/*
 * Fills a map from offer id to offer in the constructor. Each entry pairs a rule with a function
 * that opens a dialog; both run at call time, so an answer follows the settings and dialogs of
 * that moment. Callers should ask CanActivate before Activate, because Activate doesn't consult
 * the rule.
 */
#include "commerce/offers/InBuildOffers.h"

#include <functional>

#include "commerce/offers/BuildOfferType.h"
#include "meta/rateus/RateUsDialogController.h"
#include "meta/rewards/RewardDialogController.h"
#include "meta/update/UpdateDialogController.h"
#include "meta/welcomegift/WelcomeGiftDialogController.h"
#include "data/settings/GameSettings.h"
#include "shell/dialogs/DialogsHelper.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Modules::Offers::InBuild {

namespace {

using Corvane::Dialogs::BaseDialogController;
using Corvane::Dialogs::DialogsManager;

// One in-build offer made of its rule and its opening.
class InBuildOffer : public IInBuildOffer {
 public:
  InBuildOffer(BuildOfferType type, std::function<bool()> canActivate, std::function<BaseDialogController*()> activate)
      : type_(type), canActivate_(std::move(canActivate)), activate_(std::move(activate)) {}
  // The id is the enum member's name, so renaming a member changes the text that Find has to be
  // given.
  std::string GetId() const override { return kiln::EnumName(type_); }
  bool CanActivate() const override { return canActivate_(); }
  BaseDialogController* Activate(const std::string&) override { return activate_(); }

 private:
  BuildOfferType type_;
  std::function<bool()> canActivate_;
  std::function<BaseDialogController*()> activate_;
};

}  // namespace

InBuildOffers::InBuildOffers() {
  auto add = [this](BuildOfferType type, std::function<bool()> can, std::function<BaseDialogController*()> open) {
    auto offer = std::make_unique<InBuildOffer>(type, std::move(can), std::move(open));
    // std::move is only a cast here: the pointer is emptied inside the assignment, after GetId has
    // supplied the key. Adding the same type twice would replace the earlier offer.
    offers_[offer->GetId()] = std::move(offer);
  };
  add(BuildOfferType::UpdateDialog,
      [] { return !Corvane::Models::Data::Settings::GameSettings::Instance().UpdateSettings.IsActualVersion(); },
      []() -> BaseDialogController* { return DialogsManager::Instance()->ShowUpdateDialog(); });
  add(BuildOfferType::WelcomeGiftDialog,
      [] {
        // A welcome gift dialog already on screen rules the offer out before its availability is
        // asked.
        return !Corvane::Dialogs::DialogsHelper::IsDialogShown(Corvane::Dialogs::DialogType::WelcomeGift) &&
               Corvane::Dialogs::WelcomeGiftDialogController::IsDialogAvailable();
      },
      []() -> BaseDialogController* { return DialogsManager::Instance()->ShowWelcomeGiftDialog(); });
  add(BuildOfferType::RateUsDialog, [] { return Corvane::Dialogs::RateUsDialogController::IsDialogAvailable(); },
      []() -> BaseDialogController* { return DialogsManager::Instance()->ShowRateUsDialog(); });
  // The rule is false at all times, so a caller that checks CanActivate never opens this one,
  // though Find still knows its id.
  add(BuildOfferType::RewardDialog, [] { return false; },
      []() -> BaseDialogController* { return DialogsManager::Instance()->ShowRewardDialog(0, [] {}); });
}

// The registry keeps ownership. An id with no entry, such as "QuestDialog", gives null.
IInBuildOffer* InBuildOffers::Find(const std::string& id) const {
  auto found = offers_.find(id);
  return found == offers_.end() ? nullptr : found->second.get();
}

}  // namespace Corvane::Modules::Offers::InBuild

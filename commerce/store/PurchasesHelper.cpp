/*
 * Queues purchase requests, lists the bundles the daily bonus sells, and pays a bundle's contents
 * into the player's inventory. BuyProductId only adds to the list behind Requests, and SuccessBuy
 * does not read that list: its caller hands it the bundle and the callback again.
 * GetAllBundleItems reads the game settings and then the inventory, and changes neither.
 */
#include "commerce/store/PurchasesHelper.h"

#include "analytics/AnalyticsController.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Modules::Purchases {

void PurchasesHelper::BuyProductId(const Corvane::Modules::Shop::StoreBundleItem& bundle, PurchasesCallback callback,
                                   Corvane::Audio::AudioActionType clickSound) {
  if (auto* audio = Corvane::Audio::AudioController::Instance()) audio->PlayAudioAction(clickSound);
  // The callback is moved into the record and not called here.
  Requests().push_back({bundle, std::move(callback)});
  kiln::Log::Info("[PurchasesHelper] BuyProductId " + bundle.Id + ": no store to buy from yet");
}

std::vector<Corvane::Modules::Shop::StoreBundleItem> PurchasesHelper::GetAllBundleItems() {
  using Corvane::Modules::DailyBonus::DailyBonusGroup;
  using Corvane::Modules::DailyBonus::DailyBonusType;
  std::vector<Corvane::Modules::Shop::StoreBundleItem> bundles;
  // Listing never builds the settings: callers made before the start-up has built
  // them (the segments) list again when the settings change.
  if (Corvane::Models::Data::Settings::GameSettings::IsNull()) return bundles;
  // The daily bonus's purchase cards: every configured page, then the player's page.
  auto addPage = [&bundles](const DailyBonusGroup& page) {
    // A card is listed only when it is of the Inapp type and its payment has a product id. Nothing
    // is filtered for repeats, so a bundle on a configured page and on the player's page is listed
    // twice.
    for (const auto& card : page.Items)
      if (card.BonusType() == DailyBonusType::Inapp && !card.PaymentItem.Id.empty()) bundles.push_back(card.PaymentItem);
  };
  for (const DailyBonusGroup& page : Corvane::Models::Data::Settings::GameSettings::Instance().DailyBonusSettings.Positions)
    addPage(page);
  addPage(Corvane::Models::Data::PlayerInventory::Instance().DailyBonusPage());
  return bundles;
}

void PurchasesHelper::SuccessBuy(const Corvane::Modules::Shop::StoreBundleItem& bundle, PurchasesCallback callback,
                                 bool fromRewarded) {
  using Corvane::Models::PlayerItem;
  using Analytics = Corvane::Modules::Analytics::AnalyticsController;
  if (callback.BeforeAwardingCallback) callback.BeforeAwardingCallback(true);
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  Analytics* analytics = Analytics::Instance();
  // Used only in the piggy-bank report below; the other lines of the bundle report nothing here.
  const auto type = fromRewarded ? Analytics::ResourceType::Reward : Analytics::ResourceType::IAP;
  for (const auto& line : bundle.Containers) {
    const auto item = kiln::EnumParse<PlayerItem>(line.Type);
    // An unknown name loses only its own line; the lines after it are still granted.
    if (!item) {
      kiln::Log::Warning("[PurchasesHelper] the bundle " + bundle.Id + " holds the unknown item " + line.Type);
      continue;
    }
    if (*item == PlayerItem::PiggyBank) {
      // The balance is read before it is zeroed, and the line's Amount is ignored: a bank of 250
      // adds 250 coins, is set to 0 and is reported as 250.
      const int coins = inventory.PiggyBankCoinsCount();
      inventory.AddCoinsSilence(coins);
      inventory.PiggyBankCoinsCount(0);
      analytics->TrackPiggyBankOpen(coins);
      analytics->SetPiggyBankOpened();
      analytics->TrackResourceSource(PlayerItem::Coins, coins, type, Analytics::ResourceId::Level);
    } else if (*item == PlayerItem::Coins) {
      inventory.AddCoinsSilence(line.Amount);
    } else if (*item == PlayerItem::Lightning || *item == PlayerItem::Wand || *item == PlayerItem::Rocket) {
      inventory.AddHints(*item, line.Amount);
    } else {
      kiln::Log::Warning("[PurchasesHelper] the bundle " + bundle.Id + " holds " + line.Type +
                         ", which is not granted before the store arrives");
    }
  }
  if (callback.AfterAwardingCallback) callback.AfterAwardingCallback(true, kiln::Sequence());
}

std::vector<PurchasesHelper::Request>& PurchasesHelper::Requests() {
  static std::vector<Request> requests;
  return requests;
}

}  // namespace Corvane::Modules::Purchases

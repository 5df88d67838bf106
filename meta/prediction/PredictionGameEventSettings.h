#pragma once
// The prediction of the day: a free gift from the shop that grants a gift container
// chosen by the player's level and shows a quote, never the same quote twice in a row.
// After it is taken it cools down for OpenCooldownInMinutes (UTC, stored, so the
// cooldown survives restarts); the quote rotation is stored too.
//
// The registry overwrites this object by value at every synchronisation, so its
// cooldown timer sits behind a shared pointer that every copy keeps.
#include <memory>
#include <string>
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "data/settings/common/LocalizedStrings.h"
#include "data/settings/common/giftcontainer/GiftContainerInfo.h"
#include "engine/DateTime.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"

namespace Corvane::Models::Data::Settings::Events::Prediction {

namespace Base = Corvane::Models::Data::Settings::Base;

KILN_ENUM(PredictionShowShopItemType, int, AtStartAfterSale = 0, AtEnd = 1)

struct PredictionQuote {
  std::vector<Common::LocalizedStrings> Author;
  std::vector<Common::LocalizedStrings> Quote;

  // The author and message in the current language, marked up for the quote labels.
  void GetFormattedText(std::string& author, std::string& message) const;
};
KILN_FIELDS(PredictionQuote, Author, Quote)

// Stored: the quote positions not yet drawn in this pass and the last one drawn.
struct QuotesActivationInfo {
  static constexpr int kNothing = -1;
  std::vector<int> ActivePositions;
  int LastActivatedPosition = kNothing;

  // Every position 0..count-1 again; the last drawn one is kept.
  void Refill(int count);
};
KILN_FIELDS(QuotesActivationInfo, ActivePositions, LastActivatedPosition)

class PredictionGameEventSettings : public Base::RemoteConfigSettings<PredictionGameEventSettings> {
 public:
  static constexpr const char* kCooldownTimerId = "PredictionOpenCooldownTimer";

  PredictionGameEventSettings();

  bool Enabled = false;
  bool ShowAsShopItem = false;
  // A PredictionShowShopItemType member name; anything else is AtStartAfterSale.
  std::string ShowAsShopItemInPosition;
  // Unlocked from this session number on.
  int StartSession = 0;
  int OpenCooldownInMinutes = 0;
  std::vector<Common::GiftContainer::GiftContainerInfo> PredictionContainers;
  std::vector<PredictionQuote> Quotes;

  bool Unlocked() const;
  // True while locked, while no container fits the player's level, or while the
  // stored cooldown end (UTC) is later than now.
  bool IsCooldownActiveForPredictionOpen() const;
  kiln::DateTime CooldownFinishDate() const;
  bool NeedShowAsSeparateElementOfShop() const;
  bool NeedShowPredictionAtStart() const;
  bool NeedShowPredictionAtEnd() const;
  PredictionShowShopItemType ShowPosition() const;
  // The container with the greatest LevelId not above the unlocked level id, or null.
  const Common::GiftContainer::GiftContainerInfo* CurrentPredictionContainerInfo() const;
  // The next quote of the rotation (stored); null when there are no quotes.
  const PredictionQuote* GetRandomQuote();
  // A taken reward: stores the cooldown end (UTC now + OpenCooldownInMinutes), starts
  // its timer, counts it and raises OnPredictionRewardReceived.
  void PredictionRewardReceived();

  // Starts the cooldown timer when a cooldown runs.
  void Initialize() override;
  // Applies the layers; a layer without containers, without a container for the
  // first level, or without quotes is dropped (the layer below applies). A new
  // configuration starts a fresh pass of the quotes.
  void Update() override;
  void RefreshSettings() { Update(); }

  // Whole seconds left of the cooldown.
  static inline kiln::Event<long long> OnPredictionOpenCooldownTimerUpdate;
  // The open-cooldown timer reported its end.
  static inline kiln::Event<> OnPredictionOpenCooldownTimerEnd;
  // The reward was taken and the next cooldown started.
  static inline kiln::Event<> OnPredictionRewardReceived;

 private:
  struct Runtime;
  bool ConfigUsable() const;
  void RestartCooldownTimer();
  std::shared_ptr<Runtime> runtime_;
};

KILN_FIELDS(PredictionGameEventSettings, Enabled, ShowAsShopItem, ShowAsShopItemInPosition, StartSession,
            OpenCooldownInMinutes, PredictionContainers, Quotes)

}  // namespace Corvane::Models::Data::Settings::Events::Prediction

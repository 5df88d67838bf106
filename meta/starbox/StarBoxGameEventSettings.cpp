/*
 * Picks the step and the gift container of the star box from its configured lists, and rejects
 * lists that would leave a new box without a usable step. Both choices go through one stored level
 * id, so the star target and the container belong to the same anchor until that id is deleted.
 */
#include "meta/starbox/StarBoxGameEventSettings.h"

#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/RemoteConfigUtils.h"
#include "data/settings/common/giftcontainer/GiftContainerInfoHelper.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace Corvane::Models::Data::Settings::Events::StarBox {

namespace {
// The lowest level id a box can be anchored at: a new player's.
constexpr int kLowestAnchor = 0;
}  // namespace

void StarBoxGameEventSettings::Update() {
  RemoteConfigSettings::Update();
  // Re-layering runs Update, and with it this check, on the layer below; it stops
  // when no layer is left to delete.
  if (!IsValid()) Base::RemoteConfigUtils::DeleteConfigFile(*this, true);
}

// An empty step list fails too: the loop never runs, so no step covers the lowest anchor.
bool StarBoxGameEventSettings::IsValid() const {
  bool anchored = false;
  for (const auto& step : StarBoxProgressInfo) {
    if (step.StarsCount <= 0) {
      kiln::Log::Warning("[StarBoxGameEventSettings] the step from level id " + std::to_string(step.LevelId) +
                         " asks for " + std::to_string(step.StarsCount) + " stars; the layer that gave it is deleted");
      return false;
    }
    // A step at or below the lowest anchor fits every anchor from 0 up, so CurrentBoxProgressInfo
    // then has a step to return.
    anchored = anchored || step.LevelId <= kLowestAnchor;
  }
  if (anchored) return true;
  kiln::Log::Warning("[StarBoxGameEventSettings] no step applies from level id 0; the layer that gave them is deleted");
  return false;
}

const StarBoxProgressInfo* StarBoxGameEventSettings::CurrentBoxProgressInfo() const {
  const int anchor = AnchoredLevelId();
  const Events::StarBox::StarBoxProgressInfo* best = nullptr;
  // The list needs no sorting. With steps from level ids 0, 20 and 50 and an anchor of 35, 20
  // replaces 0 and 50 is passed over.
  for (const auto& step : StarBoxProgressInfo)
    if (step.LevelId <= anchor && (!best || step.LevelId > best->LevelId)) best = &step;
  return best;
}

// Reading can write: though const, the first call after a reset fixes the anchor. Anchored at 20,
// a player who reaches 25 still gets 20 here.
int StarBoxGameEventSettings::AnchoredLevelId() const {
  const int unlocked = Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId();
  if (!kiln::PlayerPrefs::HasKey(CurrentProgressInfoPropertyName)) {
    kiln::PlayerPrefs::SetInt(CurrentProgressInfoPropertyName, unlocked);
    kiln::PlayerPrefs::Save();
  }
  return kiln::PlayerPrefs::GetInt(CurrentProgressInfoPropertyName, unlocked);
}

void StarBoxGameEventSettings::ResetCurrentProgressInfo() const {
  kiln::PlayerPrefs::DeleteKey(CurrentProgressInfoPropertyName);
}

const StarBoxGameEventSettings::GiftContainerInfo* StarBoxGameEventSettings::CurrentContainerInfo() const {
  return Corvane::Models::Data::Settings::Common::GiftContainer::GiftContainerInfoHelper::FoundContainerInfo(
      StarBoxContainers, AnchoredLevelId());
}

bool StarBoxGameEventSettings::IsReadyForOpen() const {
  const auto* step = CurrentBoxProgressInfo();
  return step && Corvane::Models::Data::PlayerInventory::Instance().StarBoxEventStars() >= step->StarsCount;
}

}  // namespace Corvane::Models::Data::Settings::Events::StarBox

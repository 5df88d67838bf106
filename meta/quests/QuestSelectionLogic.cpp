/*
 * Picks the next quest and remembers the choice in the player preferences, so that the rotation of
 * categories survives a restart. Three stored values steer it: the queue of first quests, the
 * categories left in the cycle and the category chosen last. Each is read on first use into an
 * optional member, and the Store methods write preference and member together, so changes must go
 * through them. SelectRandomSuitableQuest is the entry point; it tries the queue first, then
 * filters the catalogue, relaxing the filter step by step while nothing passes.
 */
#include "meta/quests/QuestSelectionLogic.h"

#include <algorithm>

#include "data/PlayerPrefsKeys.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "foundation/RangeList.h"
#include "meta/quests/QuestGameEventSettings.h"

namespace Corvane::Modules::Quests {

namespace {
using Corvane::Models::Data::PlayerPrefsKeys;
constexpr const char* kTag = "[QuestSelectionLogic] ";

// A stored JSON array of enum numbers; anything else reads as an empty list.
template <class E>
std::vector<E> ReadNumbers(const std::string& text) {
  std::vector<E> values;
  const kiln::Json json = kiln::ParseJson(text);
  if (!json.is_array()) {
    kiln::Log::Warning(std::string(kTag) + "A stored quest list is not a JSON array; it reads as empty");
    return values;
  }
  // Elements that are not integers are skipped: [2, "x", 5] reads as 2 and 5.
  for (const auto& item : json)
    if (item.is_number_integer()) values.push_back(static_cast<E>(item.get<int>()));
  return values;
}

template <class E>
std::string WriteNumbers(const std::vector<E>& values) {
  // Starting from an explicit array makes an empty list a stored empty array, which the getters
  // can tell from a value that was never stored.
  kiln::Json json = kiln::Json::array();
  for (E value : values) json.push_back(static_cast<int>(value));
  return json.dump();
}
}  // namespace

std::vector<QuestSelectionLogic::QuestCategoryType> QuestSelectionLogic::FullCycle() {
  std::vector<QuestCategoryType> cycle;
  for (QuestCategoryType category : kiln::EnumValues<QuestCategoryType>())
    if (category != QuestCategoryType::None && category != QuestCategoryType::DebugNone) cycle.push_back(category);
  return cycle;
}

void QuestSelectionLogic::ResetLoadedData() {
  // Drops just the cached copies; the next getter call reads the preferences again.
  queue_.reset();
  cycle_.reset();
  lastCategory_.reset();
}

const std::vector<QuestSelectionLogic::QuestType>& QuestSelectionLogic::FirstQuestQueue() {
  if (!queue_) {
    const std::string key = PlayerPrefsKeys::FirstQuestsQueue();
    // Tests for the key and not for empty content: a used-up queue is stored as an empty array and
    // must not be replaced by the settings' first quests again.
    queue_ = kiln::PlayerPrefs::HasKey(key) ? ReadNumbers<QuestType>(kiln::PlayerPrefs::GetString(key, ""))
                                            : settings_.FirstQuestsType();
  }
  return *queue_;
}

const std::vector<QuestSelectionLogic::QuestCategoryType>& QuestSelectionLogic::CategoryIteration() {
  if (!cycle_) {
    const std::string text = kiln::PlayerPrefs::GetString(PlayerPrefsKeys::QuestCategoryIteration(), "");
    // Missing text means a full cycle, while a stored empty array stays empty here and is refilled
    // by SelectRandomSuitableQuest.
    cycle_ = text.empty() ? FullCycle() : ReadNumbers<QuestCategoryType>(text);
  }
  return *cycle_;
}

QuestSelectionLogic::QuestCategoryType QuestSelectionLogic::LastSelectedCategory() {
  if (!lastCategory_)
    lastCategory_ = Corvane::Utils::PlayerPrefsExtensions::GetEnum(PlayerPrefsKeys::LastSelectedQuestCategory(),
                                                                  QuestCategoryType::None);
  return *lastCategory_;
}

void QuestSelectionLogic::StoreQueue(std::vector<QuestType> queue) {
  // The text is built before the move, which leaves the parameter without its contents.
  kiln::PlayerPrefs::SetString(PlayerPrefsKeys::FirstQuestsQueue(), WriteNumbers(queue));
  queue_ = std::move(queue);
}

void QuestSelectionLogic::StoreCycle(std::vector<QuestCategoryType> cycle) {
  kiln::PlayerPrefs::SetString(PlayerPrefsKeys::QuestCategoryIteration(), WriteNumbers(cycle));
  // The draw stores the last category before it calls StoreCycle, so both values are set by the
  // time of this Save.
  kiln::PlayerPrefs::Save();
  cycle_ = std::move(cycle);
}

void QuestSelectionLogic::StoreLastSelectedCategory(QuestCategoryType category) {
  Corvane::Utils::PlayerPrefsExtensions::SetEnum(PlayerPrefsKeys::LastSelectedQuestCategory(), category);
  lastCategory_ = category;
}

std::optional<QuestSelectionLogic::QuestInfo> QuestSelectionLogic::FirstQuestsActivationCheck() {
  while (!FirstQuestQueue().empty()) {
    std::vector<QuestType> queue = FirstQuestQueue();
    const QuestInfo* found = nullptr;
    for (QuestType type : queue) {
      for (const QuestInfo& quest : settings_.Quests)
        if (quest.QuestType() == type) {
          found = &quest;
          break;
        }
      if (found) break;
    }
    if (!found) {
      // None of the queued types is in the catalogue, so the whole queue is dropped and later
      // calls go straight to the ordinary draw.
      StoreQueue({});
      return std::nullopt;
    }
    // Removes one occurrence of the found type. Types queued before it that the catalogue lacks
    // stay in the queue. With A, B, C queued and A unknown, B is taken and A, C remain.
    queue.erase(std::find(queue.begin(), queue.end(), found->QuestType()));
    StoreQueue(std::move(queue));
    // A first quest switched off by the cheat panel is consumed; ordinary selection
    // takes its place.
    if (!Settings::IsQuestTypeSwitchedOn(found->QuestType())) return std::nullopt;
    StoreLastSelectedCategory(found->QuestCategoryType());
    return *found;
  }
  return std::nullopt;
}

std::vector<const QuestSelectionLogic::QuestInfo*> QuestSelectionLogic::SuitableQuests() {
  std::vector<const QuestInfo*> suitable;
  const auto& cycle = CategoryIteration();
  const QuestCategoryType last = LastSelectedCategory();
  for (const QuestInfo& quest : settings_.Quests) {
    const QuestCategoryType category = quest.QuestCategoryType();
    // The entry's category must still be in the cycle and differ from the last one. A last
    // category of None or DebugNone bars nothing from a full cycle.
    if (std::find(cycle.begin(), cycle.end(), category) == cycle.end() || category == last) continue;
    if (quest.QuestType() == QuestType::None || !Settings::IsQuestTypeSwitchedOn(quest.QuestType())) continue;
    suitable.push_back(&quest);
  }
  return suitable;
}

std::optional<QuestSelectionLogic::QuestInfo> QuestSelectionLogic::SelectRandomSuitableQuest() {
  // A first quest sets the last category but leaves the cycle as it is, so its category can still
  // come up there later.
  if (auto first = FirstQuestsActivationCheck()) return first;
  if (CategoryIteration().empty()) StoreCycle(FullCycle());
  std::vector<const QuestInfo*> suitable = SuitableQuests();
  if (suitable.empty()) {
    // Categories may remain in the cycle without a usable entry, for instance when their quests
    // are switched off, so a refill is tried before giving up.
    StoreCycle(FullCycle());
    suitable = SuitableQuests();
  }
  // If the catalogue holds just Letters and Letters was last, even the full cycle yields nothing.
  // DebugNone matches no category of the cycle, so the next filter pass lets Letters through.
  if (suitable.empty() && LastSelectedCategory() != QuestCategoryType::None) {
    StoreLastSelectedCategory(QuestCategoryType::DebugNone);
    suitable = SuitableQuests();
  }
  Corvane::Utils::RangeList<const QuestInfo*> draw;
  for (const QuestInfo* quest : suitable)
    if (quest->ActivateChance > 0) draw.Add(quest->ActivateChance, quest);
  if (draw.IsEmpty()) {
    kiln::Log::Warning(std::string(kTag) + "No quest of the catalogue can be drawn");
    return std::nullopt;
  }
  const QuestInfo* chosen = draw.Evaluate(kiln::Random::Value(kiln::Random::Stream("Quests")), false);
  StoreLastSelectedCategory(chosen->QuestCategoryType());
  std::vector<QuestCategoryType> cycle = CategoryIteration();
  // Drawing Words from Letters, Words, ExtraWords leaves Letters and ExtraWords for the following
  // draws, so a category does not return before the cycle is refilled.
  if (auto it = std::find(cycle.begin(), cycle.end(), chosen->QuestCategoryType()); it != cycle.end()) cycle.erase(it);
  StoreCycle(std::move(cycle));
  return *chosen;
}

}  // namespace Corvane::Modules::Quests

/*
 * Puts the task's letter on top of the generic icon. The base class sets the icon up first, then
 * the label is switched on for the two letter quest kinds and filled from the current quest task.
 */
#include "shell/effects/collect/itemstype/CollectQuestItemsVfx.h"

#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/RichTextLabel.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"

namespace Corvane::Views::VFX::Common::CollectItems::ItemsType {

void CollectQuestItemsVfx::UpdateIconView(QuestType item, int itemNumber) {
  CollectItemsVfxGeneric::UpdateIconView(item, itemNumber);
  auto* label = letter.Get();
  if (!label) return;
  const bool shown = item == QuestType::OpenXLetters || item == QuestType::OpenStartOrEndXLetters;
  // Set both ways, so an icon that showed a letter before does not carry it over to another quest
  // kind.
  label->GetGameObject().SetActive(shown);
  if (!shown) return;
  const auto* task = Corvane::Models::Data::Settings::GameSettings::Instance().QuestGameEventSettings.Logic().CurrentQuestTask();
  if (task) label->SetText(kiln::Text::ToUpper(task->LetterToFound));
}

}  // namespace Corvane::Views::VFX::Common::CollectItems::ItemsType

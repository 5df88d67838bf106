#pragma once
// The flying icon of quest progress, one per unit: the icon of the quest's kind, and
// for the letter kinds the task's letter on it.
#include "engine/Object.h"
#include "meta/quests/QuestType.h"
#include "shell/effects/collect/itemstype/CollectItemsVfxGeneric.h"

namespace kiln {
class RichTextLabel;
}

namespace Corvane::Views::VFX::Common::CollectItems::ItemsType {

class CollectQuestItemsVfx
    : public Base::CollectItemsVfxGeneric<Corvane::Models::Data::Settings::Events::Quests::QuestType> {
 public:
  using QuestType = Corvane::Models::Data::Settings::Events::Quests::QuestType;
  // Scene-assigned.
  kiln::Ref<kiln::RichTextLabel> letter;

  void UpdateIconView(QuestType item, int itemNumber) override;
};

}  // namespace Corvane::Views::VFX::Common::CollectItems::ItemsType

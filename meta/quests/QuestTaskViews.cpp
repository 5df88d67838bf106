/*
 * Fills the task pictures from a task's data on each ReInit, reusing the labels and columns
 * already built.
 */
#include "meta/quests/QuestTaskViews.h"

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Text.h"
#include "engine/ui/RichTextLabel.h"

namespace Corvane::Views::Quests {

void LetterTaskView::ReInit(const Corvane::Modules::Quests::QuestTaskInfo& task) {
  const std::string letter = kiln::Text::ToUpper(task.LetterToFound);
  for (auto& label : letterLabels)
    if (label) label->SetText(letter);
}

void WordLengthTaskView::ReInit(const Corvane::Modules::Quests::QuestTaskInfo& task) {
  kiln::Transform* parent = container.Get();
  if (!parent) return;
  // Wanting 5 with one column present adds four; a later task wanting 3 keeps all five children
  // and hides the last two. A negative length counts as 0.
  const int wanted = std::max(0, task.WordLengthToFound);
  while (parent->ChildCount() < wanted && columnTemplate) columnTemplate->Instantiate(parent, true);
  for (int i = 0; i < parent->ChildCount(); ++i) parent->GetChild(i)->GetGameObject().SetActive(i < wanted);
}

}  // namespace Corvane::Views::Quests

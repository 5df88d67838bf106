#pragma once
// The pictures of a quest task in the quest dialog, one per quest kind: a plain one
// for the word kinds, the task's letter for the letter kinds, and one column per
// letter of the word length for the word-length kind.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "meta/quests/QuestInfo.h"

namespace kiln {
class Prefab;
class RichTextLabel;
class Transform;
}  // namespace kiln

namespace Corvane::Views::Quests {

class SimpleQuestTaskView : public kiln::Component {
 public:
  using QuestType = Corvane::Models::Data::Settings::Events::Quests::QuestType;
  // Scene field.
  QuestType questType = QuestType::OpenXWords;
  virtual void ReInit(const Corvane::Modules::Quests::QuestTaskInfo&) {}
};

class LetterTaskView : public SimpleQuestTaskView {
 public:
  std::vector<kiln::Ref<kiln::RichTextLabel>> letterLabels;
  void ReInit(const Corvane::Modules::Quests::QuestTaskInfo& task) override;
};

class WordLengthTaskView : public SimpleQuestTaskView {
 public:
  // The first column is the template's own instance; more are built under the
  // container when a task needs them, and the surplus is hidden.
  kiln::Prefab* columnTemplate = nullptr;
  kiln::Ref<kiln::Transform> container;
  void ReInit(const Corvane::Modules::Quests::QuestTaskInfo& task) override;
};

}  // namespace Corvane::Views::Quests

#pragma once
// The message bubble of an overlay: the text "Tutorial.Message." + the type's member
// name (formatted with the setting's words when it gives any), placed at the target,
// at a fixed place of the screen, or beside the target on the first side that fits.
#include <string>

#include "engine/Object.h"
#include "game/tutorials/TutorialType.h"
#include "game/tutorials/views/CombineView.h"

namespace kiln {
class RichTextLabel;
}

namespace Corvane::Tutorials {

class MessageCombineView : public CombineView {
 public:
  static constexpr const char* kMessageKeyPrefix = "Tutorial.Message.";

  // Scene value.
  kiln::Ref<kiln::RichTextLabel> text;

  CombineType GetCombineType() const override { return CombineType::Message; }
  void ReInit(TutorialSetting& setting, TutorialView& parentView) override;
  void Layout();

  static std::string MessageKey(TutorialType type);
};

}  // namespace Corvane::Tutorials

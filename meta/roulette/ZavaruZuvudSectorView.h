#pragma once
// One sector of the roulette wheel: the picture of its prize type and the amount.
#include <map>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/RichTextLabel.h"
#include "meta/roulette/ZavaruZuvudInfo.h"

namespace Corvane::Dialogs::ZavaruZuvud {

class ZavaruZuvudSectorView : public kiln::Component {
 public:
  using ZavaruZuvudType = Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudType;

  // Template fields.
  std::map<ZavaruZuvudType, kiln::Ref<kiln::GameObject>> BonusViews;
  kiln::Ref<kiln::RichTextLabel> AmountText;

  // Hides every picture; a None prize leaves the sector empty (no picture, no
  // amount), any other shows its type's picture and amount at scale 1.
  void InitializeView(const Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudInfo& info);
};

}  // namespace Corvane::Dialogs::ZavaruZuvud

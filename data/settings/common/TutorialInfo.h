#pragma once
// When a feature's tutorial is offered.
#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::Common {

struct TutorialInfo {
  bool ShowTutorial = false;
  bool ShowConfirmationDialog = false;
  int MinTutorialLevelId = 0;
  int MaxTutorialLevelId = 0;
};
KILN_FIELDS(TutorialInfo, ShowTutorial, ShowConfirmationDialog, MinTutorialLevelId, MaxTutorialLevelId)

}  // namespace Corvane::Models::Data::Settings::Common

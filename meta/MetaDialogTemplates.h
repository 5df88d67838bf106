#pragma once
// The templates of the meta game's dialogs that have their own layout: the prompts
// (rate us, update, welcome gift, exit, terms of use) and the reward dialogs. The
// dialog templates ask here first; other types get the plain dialog.
#include "engine/Prefab.h"
#include "shell/dialogs/DialogType.h"

namespace Corvane::Meta {

class MetaDialogTemplates {
 public:
  // The builder of the type's template, or empty when the type has none here.
  static kiln::Prefab::Builder BuilderOf(Corvane::Dialogs::DialogType type);
};

}  // namespace Corvane::Meta

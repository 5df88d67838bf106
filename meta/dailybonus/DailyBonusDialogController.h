#pragma once
// The daily bonus.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include <string>

#include "engine/Log.h"
#include "meta/dailybonus/DailyBonusSettings.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class DailyBonusDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::DailyBonus; }

  // Keeps the settings and the placement the dialog was opened from.
  void InitializeDialog(const Corvane::Models::Data::Settings::DailyBonus::DailyBonusSettings* settings,
                        const std::string& placement) {
    settings_ = settings;
    placement_ = placement;
    kiln::Log::Info("[DailyBonusDialogController] InitializeDialog: " + placement);
  }
  const std::string& Placement() const { return placement_; }

 private:
  const Corvane::Models::Data::Settings::DailyBonus::DailyBonusSettings* settings_ = nullptr;
  std::string placement_;
};

}  // namespace Corvane::Dialogs

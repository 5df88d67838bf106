#pragma once
// The no-ads offer.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include <string>

#include "commerce/NoAdsSettings.h"
#include "engine/Log.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class NoAdsDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::NoAds; }

  // Keeps the settings and where the dialog was opened from.
  void InitializeDialog(const Corvane::Models::Data::Settings::Ads::NoAdsSettings* noAdsSettings,
                        const std::string& openFrom) {
    settings_ = noAdsSettings;
    openFrom_ = openFrom;
    kiln::Log::Info("[NoAdsDialogController] InitializeDialog: " + openFrom);
  }
  const std::string& OpenFrom() const { return openFrom_; }

 private:
  const Corvane::Models::Data::Settings::Ads::NoAdsSettings* settings_ = nullptr;
  std::string openFrom_;
};

}  // namespace Corvane::Dialogs

#pragma once
// The localization singleton: a scene component that survives scene loads and
// builds the controller when it is created. Its settings and language provider
// are scene fields: give them to the constructor (or set them on an inactive
// object before it is activated). Created without them it has no controller,
// and labels that ask it show nothing.
#include <memory>

#include "foundation/localization/ILocalizationController.h"
#include "foundation/localization/Interfaces/IActualLanguageProvider.h"
#include "foundation/localization/KilnSingleton.h"
#include "foundation/localization/LanguageSettings.h"

namespace Extensions::Localization {

class Localization final : public KilnSingleton<Localization> {
 public:
  Localization() = default;
  Localization(std::shared_ptr<const LanguageSettings> settings,
               std::shared_ptr<Interfaces::IActualLanguageProvider> actualLanguageProvider);

  std::shared_ptr<const LanguageSettings> settings;
  std::shared_ptr<Interfaces::IActualLanguageProvider> actualLanguageProvider;

  // Null until the component was created with settings and a provider, and when
  // the default language has no table (that error is logged by the engine).
  ILocalizationController* Controller() const { return controller_.get(); }

 protected:
  void OnAwake() override;

 private:
  std::unique_ptr<ILocalizationController> controller_;
};

}  // namespace Extensions::Localization

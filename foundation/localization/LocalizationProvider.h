#pragma once
// The languages and tables of a settings asset. The sources in use are the
// settings' items whose use flag is set, in list order.
#include <memory>

#include "foundation/localization/ILocalizationProvider.h"
#include "foundation/localization/LanguageSettings.h"

namespace Extensions::Localization {

class LocalizationProvider final : public ILocalizationProvider {
 public:
  // Without settings there are no sources and English is the default.
  explicit LocalizationProvider(std::shared_ptr<const LanguageSettings> settings);

  bool IsExist(SystemLanguage language) const override;
  SystemLanguage SupportedLanguage(SystemLanguage language, SystemLanguage defaultLanguage) const override;
  std::shared_ptr<const LanguageData> GetLocalization(SystemLanguage language) const override;
  std::vector<SystemLanguage> GetLanguagesList() const override;
  bool LogIfValueIsNull() const override;
  SystemLanguage GetDefaultLanguage() const override;

 private:
  const LanguageSource* FindInUse(SystemLanguage language) const;
  std::shared_ptr<const LanguageSettings> settings_;
};

}  // namespace Extensions::Localization

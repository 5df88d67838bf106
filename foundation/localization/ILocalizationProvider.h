#pragma once
// Where the controller gets its languages and tables from.
#include <memory>
#include <vector>

#include "foundation/localization/LanguageData.h"
#include "foundation/localization/SystemLanguage.h"

namespace Extensions::Localization {

class ILocalizationProvider {
 public:
  virtual ~ILocalizationProvider() = default;

  virtual bool IsExist(SystemLanguage language) const = 0;
  // The language when a source in use has it, else the default.
  virtual SystemLanguage SupportedLanguage(SystemLanguage language, SystemLanguage defaultLanguage) const = 0;
  // The table of the first source in use with the language. Throws
  // std::runtime_error "File from language <member> is not exist" when there is none.
  virtual std::shared_ptr<const LanguageData> GetLocalization(SystemLanguage language) const = 0;
  virtual std::vector<SystemLanguage> GetLanguagesList() const = 0;
  virtual bool LogIfValueIsNull() const = 0;
  virtual SystemLanguage GetDefaultLanguage() const = 0;
};

}  // namespace Extensions::Localization

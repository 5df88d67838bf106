#pragma once
// Texts by key in the current language.
#include <span>
#include <string>
#include <string_view>

#include "foundation/localization/FormatArg.h"
#include "foundation/localization/ILanguageController.h"

namespace Extensions::Localization {

class ILocalizationController : public ILanguageController {
 public:
  // GetFormatted without arguments.
  virtual std::string Get(std::string_view key) const = 0;
  // The empty text for an empty key; "[key]" for a key the current table lacks;
  // else the entry's text shown with the arguments. The default language's table
  // is never consulted. Format and case errors reach the caller.
  virtual std::string GetFormatted(std::string_view key, std::span<const FormatArg> args) const = 0;
  std::string GetFormatted(std::string_view key, std::initializer_list<FormatArg> args) const {
    return GetFormatted(key, std::span<const FormatArg>(args.begin(), args.size()));
  }
  // Whether the current table has the key.
  virtual bool Has(std::string_view key) const = 0;
  // The key's stored text unformatted, as GetFormatted finds it: empty for an
  // empty key, "[key]" for a missing one. What a label shows when formatting fails.
  virtual std::string GetRaw(std::string_view key) const = 0;
};

}  // namespace Extensions::Localization

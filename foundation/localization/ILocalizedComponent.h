#pragma once
// What a view may ask of a localized label.
#include <string>
#include <vector>

#include "foundation/localization/FormatArg.h"

namespace Extensions::Localization {

class ILocalizedComponent {
 public:
  virtual ~ILocalizedComponent() = default;
  // Shows a literal text; the key stays as it is.
  virtual void Set(std::string text) = 0;
  virtual void SetKey(std::string key) = 0;
  virtual void SetKeyFormat(std::string key, std::vector<FormatArg> args) = 0;
  virtual void SetFormat(std::vector<FormatArg> args) = 0;
};

}  // namespace Extensions::Localization

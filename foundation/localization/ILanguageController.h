#pragma once
// Which languages there are and which one is current.
#include <functional>
#include <vector>

#include "engine/Event.h"
#include "foundation/localization/SystemLanguage.h"

namespace Extensions::Localization {

class ILanguageController {
 public:
  virtual ~ILanguageController() = default;

  // Raised after every SetLanguage that is not ignored and every ResetLanguage,
  // also when the language stays the same. The token removes the handler when it
  // goes away.
  [[nodiscard]] virtual kiln::Subscription AddOnLanguageChange(std::function<void()> handler) = 0;
  virtual void RemoveOnLanguageChange(kiln::Subscription& subscription) = 0;

  // The languages of the sources in use, in list order.
  virtual std::vector<SystemLanguage> GetLanguagesList() const = 0;
  virtual SystemLanguage GetActual() const = 0;
  virtual SystemLanguage GetDefault() const = 0;
  // Whether a source in use has the language.
  virtual bool IsExist(SystemLanguage language) const = 0;
  // Switches to the language's table; ignored for a language without one. Stores nothing.
  virtual void SetLanguage(SystemLanguage language) = 0;
  // Switches back to the default language.
  virtual void ResetLanguage() = 0;
};

}  // namespace Extensions::Localization

#pragma once
// A text kept in step with the current language: a key and its arguments, the
// text they last gave, and a subscription to language changes held while the
// component is enabled (so a disabled or destroyed field hears nothing).
//
// A key whose text cannot be shown with the arguments (a case no rule matches, a
// missing argument, a bad format) is logged at error level and shows its stored
// text unformatted, so one bad table entry never breaks the view that shows it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "foundation/localization/FormatArg.h"
#include "foundation/localization/ILocalizationController.h"

namespace Extensions::Localization {

class LocalizedField : public kiln::Component {
 public:
  // Scene fields.
  std::string key;
  // The last arguments given, as texts (what an editor shows of them).
  std::vector<std::string> formatParams;

  // The text last produced; empty at first and while disabled.
  const std::string& Value() const { return value; }

  virtual void SetKeyFormat(std::string key, std::vector<FormatArg> args);
  virtual void SetFormat(std::vector<FormatArg> args);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Produces `value` from the key and arguments (nothing without a key or a controller).
  virtual void OnLanguageChange();
  // The key or arguments changed: produce the text again.
  virtual void OnValueChange();
  // Where texts come from; asked once, at creation. Null means none.
  virtual ILocalizationController* GetController() = 0;
  // Whether the controller asked at creation still exists.
  virtual bool ControllerAlive() const { return true; }

  std::vector<FormatArg> params_;
  ILocalizationController* localizationController_ = nullptr;
  std::string value;

 private:
  void Subscribe();
  ILocalizationController* LiveController() const {
    return localizationController_ && ControllerAlive() ? localizationController_ : nullptr;
  }
  kiln::Subscription languageChange_;
};

}  // namespace Extensions::Localization

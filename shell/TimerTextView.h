#pragma once
// Shows a number of seconds as a clock text on a rich-text label: "mm:ss" below
// one hour, "hh:mm:ss" from one hour on (hours counting the days too), optionally
// placed into a localized format text ("Ends in {0}") or, from one day on, replaced
// by the localized days text. Features pass it their timer callback values.
//
// The format text is read once and kept until the language changes or formatKey is
// changed; the view hears language changes while it is enabled (a disable during the
// quit keeps it subscribed until it is destroyed). Without a localization controller there is
// no format text and no days text: the clock text shows alone. Does not keep the
// label alive.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/localization/ILocalizationController.h"

namespace Corvane::Modules::Timer {

class TimerTextView : public kiln::Component {
 public:
  // The localization key of the days text, formatted with the number of days.
  static constexpr const char* kDaysFormat = "Timer.DaysFormat";

  // Scene fields. The label defaults to the one on the same object.
  kiln::Ref<kiln::RichTextLabel> text_;
  bool showDays = false;
  // A key whose text holds "{0}" for the clock text; empty for the clock text alone.
  std::string formatKey;

  // Writes TransformSecondsToFormat(seconds) to the label; -1 (expired) shows 00:00.
  void UpdateTimer(long long seconds);
  std::string TransformSecondsToFormat(long long seconds);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static Extensions::Localization::ILocalizationController* Controller();
  // Reads the format text again unless the one kept is still good.
  void CacheFormatText();

  std::string formatText_;
  // The key formatText_ was read for; a different formatKey reads it again.
  std::string formatTextKey_;
  bool formatTextValid_ = false;
  // A format text that failed once is logged once, not at every tick.
  bool formatFailureLogged_ = false;
  kiln::Subscription languageChange_;
};

}  // namespace Corvane::Modules::Timer

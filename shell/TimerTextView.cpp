/*
 * Turns remaining seconds into the text of a label. UpdateTimer asks TransformSecondsToFormat for
 * the text, which builds the clock, places it into the cached format text and finally lets the
 * days text replace the result. A language change only marks the cache stale; the next
 * transformation reads the format again. Localization errors are logged and leave a fallback text,
 * so a bad translation doesn't stop the countdown.
 */
#include "shell/TimerTextView.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/ApplicationHelper.h"
#include "foundation/localization/CompositeFormatter.h"
#include "foundation/localization/Localization.h"

namespace Corvane::Modules::Timer {

using Extensions::Localization::CompositeFormatter;
using Extensions::Localization::FormatArg;
using Extensions::Localization::ILocalizationController;
using Extensions::Localization::Localization;

namespace {

constexpr long long kSecondsPerMinute = 60;
constexpr long long kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr long long kSecondsPerDay = 24 * kSecondsPerHour;

}  // namespace

void TimerTextView::Awake() {
  // A label assigned in the scene wins over the one on this object.
  if (!text_) text_ = GetComponent<kiln::RichTextLabel>();
}

void TimerTextView::OnEnable() {
  languageChange_.Reset();
  if (ILocalizationController* controller = Controller())
    languageChange_ = controller->AddOnLanguageChange([this] { formatTextValid_ = false; });
  // The language may have changed while the view was disabled and not listening, so the kept text
  // is not trusted.
  formatTextValid_ = false;
  CacheFormatText();
}

void TimerTextView::OnDisable() {
  // During the quit the controller may be torn down first; the token is harmless
  // then and goes with this component.
  if (!Utils::ApplicationHelper::IsQuitting()) languageChange_.Reset();
}

ILocalizationController* TimerTextView::Controller() {
  Localization* localization = Localization::Instance();
  return localization ? localization->Controller() : nullptr;
}

void TimerTextView::CacheFormatText() {
  if (formatTextValid_ && formatTextKey_ == formatKey) return;
  formatText_.clear();
  formatTextKey_ = formatKey;
  // Set before the read, so an empty key, an absent controller or a failed read is kept as the
  // result too. It is tried again after a language change, a new key or the next enable, not at
  // each tick.
  formatTextValid_ = true;
  formatFailureLogged_ = false;
  if (formatKey.empty()) return;
  ILocalizationController* controller = Controller();
  if (!controller) return;
  try {
    formatText_ = controller->Get(formatKey);
  } catch (const std::exception& e) {
    kiln::Log::Error("[TimerTextView] Can't read format key : " + formatKey + ", " + e.what());
    formatText_ = controller->GetRaw(formatKey);
  }
}

std::string TimerTextView::TransformSecondsToFormat(long long seconds) {
  if (seconds < 0) seconds = 0;
  // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds; the clock folds the day into
  // the hours and shows 26:03:04.
  const long long days = seconds / kSecondsPerDay;
  const long long hours = seconds % kSecondsPerDay / kSecondsPerHour;
  const long long minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  const long long rest = seconds % kSecondsPerMinute;

  CacheFormatText();

  std::string text;
  // 3599 seconds show as 59:59 and 3600 as 01:00:00.
  if (seconds >= kSecondsPerHour) {
    const FormatArg args[] = {hours + 24 * days, minutes, rest};
    text = CompositeFormatter::Format("{0:00}:{1:00}:{2:00}", args);
  } else {
    const FormatArg args[] = {minutes, rest};
    text = CompositeFormatter::Format("{0:00}:{1:00}", args);
  }

  if (!formatKey.empty() && !formatText_.empty()) {
    try {
      const FormatArg clock[] = {text};
      // The text is assigned only once formatting has succeeded, so after an exception the plain
      // clock stays.
      text = CompositeFormatter::Format(formatText_, clock);
    } catch (const std::exception& e) {
      if (!formatFailureLogged_)
        kiln::Log::Error("[TimerTextView] Can't show key : " + formatKey + ", " + e.what());
      formatFailureLogged_ = true;
    }
  }

  // Whole days only: 172799 seconds, one short of two days, still pass 1 to the days text. It
  // takes the place of the formatted clock as well as the plain one.
  if (days > 0 && showDays) {
    if (ILocalizationController* controller = Controller()) {
      try {
        text = controller->GetFormatted(kDaysFormat, {FormatArg(days)});
      } catch (const std::exception& e) {
        kiln::Log::Error(std::string("[TimerTextView] Can't show key : ") + kDaysFormat + ", " + e.what());
        text = controller->GetRaw(kDaysFormat);
      }
    }
  }
  return text;
}

void TimerTextView::UpdateTimer(long long seconds) {
  // Without a label nothing is formatted either.
  if (kiln::RichTextLabel* label = text_.Get()) label->SetText(TransformSecondsToFormat(seconds));
}

}  // namespace Corvane::Modules::Timer

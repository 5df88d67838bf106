/*
 * Turns events and user properties into journal records; the three LogEvent overloads meet in the
 * one taking a vector, which builds the parameter object.
 */
#include "sdk/analytics/FirebaseAnalytics.h"

#include "sdk/analytics/AnalyticsJournal.h"

namespace Firebase::Analytics {

using LocalAnalytics::AnalyticsJournal;

void FirebaseAnalytics::LogEvent(const std::string& name) { LogEvent(name, std::vector<Parameter>{}); }

void FirebaseAnalytics::LogEvent(const std::string& name, const Parameter& parameter) {
  LogEvent(name, std::vector<Parameter>{parameter});
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  kiln::Json params = kiln::Json::object();
  // Visiting the variant stores the value in its own type, so 1 stays an integer and 1.0 a double.
  // A repeated name keeps the last value.
  for (const Parameter& p : parameters) std::visit([&](const auto& v) { params[p.Name()] = v; }, p.Value());
  AnalyticsJournal::Current().Record(AnalyticsJournal::kFirebase, "LogEvent", name, std::move(params));
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  AnalyticsJournal::Current().Record(AnalyticsJournal::kFirebase, "SetUserProperty", name, {{"value", value}});
}

}  // namespace Firebase::Analytics

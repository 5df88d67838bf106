#include "engine/Json.h"

#include <cmath>

#include "engine/Invariant.h"
#include "engine/Log.h"

namespace kiln {
namespace detail {
namespace {

const char* Tag(JsonMode mode) { return mode == JsonMode::Fields ? "[JsonUtility] " : "[JsonConvert] "; }

}  // namespace

double FloatForJson(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  return Invariant::ParseDouble(Invariant::FormatFloat(value)).value_or(static_cast<double>(value));
}

void ReportMismatch(JsonMode mode, const std::string& path, std::string_view expected, const Json& found) {
  Log::Error(std::string(Tag(mode)) + "Field \"" + (path.empty() ? std::string("(root)") : path) + "\" expects " +
             std::string(expected) + " but the JSON has " + found.type_name() + "; the old value is kept");
}

std::string FieldPath(const std::string& parent, std::string_view name) {
  return parent.empty() ? std::string(name) : parent + "." + std::string(name);
}

std::optional<long long> ParseKey(const std::string& text) { return Invariant::ParseLong(text); }

}  // namespace detail

std::string WriteJsonText(JsonSource value, JsonMode mode) {
  // Invalid UTF-8 in a string is replaced rather than thrown on.
  return value.ToJson(mode).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadJsonText(std::string_view text, JsonSink target, JsonMode mode) {
  Json json;
  try {
    json = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // The text itself stays out of the log: it may carry player data.
    Log::Error(std::string(detail::Tag(mode)) + "The JSON text is malformed at byte " + std::to_string(e.byte) +
               "; the object is left unchanged");
    return false;
  } catch (const Json::exception& e) {
    // A number too large for a double and similar: the text is as unusable as a malformed one.
    Log::Error(std::string(detail::Tag(mode)) + "The JSON text cannot be read (error " + std::to_string(e.id) +
               "); the object is left unchanged");
    return false;
  }
  return target.Read(json, mode);
}

}  // namespace kiln

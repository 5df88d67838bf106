#include "engine/Json.h"

#include <cmath>
#include <stdexcept>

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

namespace {

// The byte at which arrays and objects first nest deeper than kMaxJsonDepth, or npos.
// Brackets inside strings do not count; for malformed text the answer only matters
// in that the parse refuses the text either way.
size_t TooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace
}  // namespace detail

bool CheckJsonDepth(std::string_view text, std::string* error) {
  const size_t at = detail::TooDeepAt(text);
  if (at == std::string_view::npos) return true;
  std::string why = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at byte " + std::to_string(at);
  Log::Error("[Json] JSON text " + why + " is refused");
  if (error) *error = std::move(why);
  return false;
}

Json ParseJson(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return Json(Json::value_t::discarded);
  };
  std::string why;
  if (!CheckJsonDepth(text, &why)) return fail(std::move(why));
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    return fail("malformed at byte " + std::to_string(e.byte));
  } catch (const Json::exception& e) {
    // A number too large for a double and similar: as unusable as malformed text.
    return fail("unreadable (error " + std::to_string(e.id) + ")");
  }
}

Json ParseJsonOrThrow(std::string_view text) {
  std::string error;
  Json json = ParseJson(text, &error);
  if (json.is_discarded()) throw std::runtime_error("the JSON text is " + error);
  return json;
}

std::string WriteJsonText(JsonSource value, JsonMode mode) {
  // Invalid UTF-8 in a string is replaced rather than thrown on.
  return value.ToJson(mode).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadJsonText(std::string_view text, JsonSink target, JsonMode mode) {
  std::string error;
  Json json = ParseJson(text, &error);
  if (json.is_discarded()) {
    // The text itself stays out of the log: it may carry player data.
    Log::Error(std::string(detail::Tag(mode)) + "The JSON text is " + error + "; the object is left unchanged");
    return false;
  }
  return target.Read(json, mode);
}

}  // namespace kiln

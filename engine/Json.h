#pragma once
// JSON on nlohmann-json with insertion-ordered objects, and the two serializers the
// game uses, both driven by one field list per type:
//
//   struct Reward { std::string item; int count = 0; };
//   KILN_FIELDS(Reward, item, count)   // at namespace scope, beside the type
//
// JsonUtility is the engine's field-based utility: numbers, bools, strings, enums (as
// their integer), vectors and nested field-listed types; it leaves map and optional
// fields out entirely. JsonConvert is the general serializer: the same, plus maps
// (JSON objects keyed by the key's text) and optionals (null when empty).
//
// Reading overwrites only the fields the JSON names. A field whose JSON has the wrong
// type is reported in an error naming the field and keeps its old value; nothing throws.
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace kiln {

using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects accepted in outside JSON text (settings
// files, level packs, stored records, downloads, server replies). Real data nests a
// handful of levels; the bound keeps every recursive walk of a parsed value (writing,
// copying, comparing it) far from the end of the stack.
inline constexpr int kMaxJsonDepth = 256;

// Parses outside JSON text; every reader of data from outside the program goes
// through here. Malformed text, and text nesting arrays and objects deeper than
// kMaxJsonDepth (refused before anything is built, with an error log), give a
// discarded value (is_discarded()) and the reason in `error`: a byte offset and what
// is wrong, never the text itself, which may carry player data or raw bytes.
Json ParseJson(std::string_view text, std::string* error = nullptr);
// The nesting check alone, for readers that scan JSON text themselves: false, with
// the error log and the reason in `error`, when arrays and objects nest deeper than
// kMaxJsonDepth. A recursive scan of text that passed it recurses at most that deep.
bool CheckJsonDepth(std::string_view text, std::string* error = nullptr);
// A parse that throws std::runtime_error with that reason, for readers that fail by
// exception.
Json ParseJsonOrThrow(std::string_view text);

// Which serializer is at work; it decides which fields take part.
enum class JsonMode { Fields, General };

template <class C, class M>
struct JsonField {
  const char* name;
  M C::*member;
};

namespace detail {

template <class C, class M>
constexpr JsonField<C, M> MakeJsonField(const char* name, M C::*member) {
  return {name, member};
}

template <class T>
concept HasJsonFields = requires(const T* p) { KilnJsonFields(p); };

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// Member types the field-based utility does not serialize.
template <class M>
constexpr bool kLeftOutByFields = IsMap<M>::value || IsOptional<M>::value;

template <class>
constexpr bool kAlwaysFalse = false;

// A float written through its shortest decimal text, so 0.1f is written as 0.1.
double FloatForJson(float value);
// Logs that the JSON at `path` is not the expected kind; the value is kept.
void ReportMismatch(JsonMode mode, const std::string& path, std::string_view expected, const Json& found);
std::string FieldPath(const std::string& parent, std::string_view name);
std::optional<long long> ParseKey(const std::string& text);

template <class T>
Json ToJsonValue(const T& value, JsonMode mode);

template <class T>
bool FromJsonValue(const Json& json, T& out, JsonMode mode, const std::string& path);

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) return key;
  else if constexpr (std::is_integral_v<K>) return std::to_string(key);
  else static_assert(kAlwaysFalse<K>, "map keys must be strings or integers");
}

template <class T>
Json ToJsonValue(const T& value, JsonMode mode) {
  if constexpr (HasJsonFields<T>) {
    Json object = Json::object();
    std::apply(
        [&](const auto&... field) {
          auto write = [&](const auto& f) {
            using M = std::remove_cvref_t<decltype(value.*(f.member))>;
            if (mode == JsonMode::Fields && kLeftOutByFields<M>) return;
            object[f.name] = ToJsonValue(value.*(f.member), mode);
          };
          (write(field), ...);
        },
        KilnJsonFields(&value));
    return object;
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    return Json(FloatForJson(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return Json(value);
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToJsonValue(element, mode));
    return array;
  } else if constexpr (IsMap<T>::value) {
    Json object = Json::object();
    for (const auto& [key, element] : value) object[KeyText(key)] = ToJsonValue(element, mode);
    return object;
  } else if constexpr (IsOptional<T>::value) {
    return value ? ToJsonValue(*value, mode) : Json(nullptr);
  } else {
    static_assert(kAlwaysFalse<T>, "no JSON form for this type; list its fields with KILN_FIELDS");
  }
}

template <class I>
bool ReadInteger(const Json& json, I& out, JsonMode mode, const std::string& path) {
  using Wide = std::conditional_t<std::is_signed_v<I>, long long, unsigned long long>;
  bool fits = false;
  Wide wide{};
  if (json.is_number_unsigned()) {
    auto v = json.get<unsigned long long>();
    fits = v <= static_cast<unsigned long long>(std::numeric_limits<I>::max());
    wide = static_cast<Wide>(v);
  } else if (json.is_number_integer()) {
    auto v = json.get<long long>();
    fits = v >= static_cast<long long>(std::numeric_limits<I>::min()) &&
           (v < 0 || static_cast<unsigned long long>(v) <= static_cast<unsigned long long>(std::numeric_limits<I>::max()));
    wide = static_cast<Wide>(v);
  }
  if (!fits) {
    ReportMismatch(mode, path, "an integer in range", json);
    return false;
  }
  out = static_cast<I>(wide);
  return true;
}

template <class T>
bool FromJsonValue(const Json& json, T& out, JsonMode mode, const std::string& path) {
  if constexpr (HasJsonFields<T>) {
    if (!json.is_object()) {
      ReportMismatch(mode, path, "an object", json);
      return false;
    }
    bool ok = true;
    std::apply(
        [&](const auto&... field) {
          [[maybe_unused]] auto read = [&](const auto& f) {
            using M = std::remove_cvref_t<decltype(out.*(f.member))>;
            if (mode == JsonMode::Fields && kLeftOutByFields<M>) return;
            auto it = json.find(f.name);
            if (it != json.end()) ok = FromJsonValue(*it, out.*(f.member), mode, FieldPath(path, f.name)) && ok;
          };
          (read(field), ...);
        },
        KilnJsonFields(&out));
    return ok;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return ReportMismatch(mode, path, "a boolean", json), false;
    out = json.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!ReadInteger(json, raw, mode, path)) return false;
    out = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(json, out, mode, path);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return ReportMismatch(mode, path, "a number", json), false;
    out = static_cast<T>(json.get<double>());
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return ReportMismatch(mode, path, "a string", json), false;
    out = json.get<std::string>();
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return ReportMismatch(mode, path, "an array", json), false;
    T items(json.size());
    for (size_t i = 0; i < json.size(); ++i)
      if (!FromJsonValue(json[i], items[i], mode, path + "[" + std::to_string(i) + "]")) return false;
    out = std::move(items);
    return true;
  } else if constexpr (IsMap<T>::value) {
    if (!json.is_object()) return ReportMismatch(mode, path, "an object", json), false;
    using K = typename T::key_type;
    T items;
    for (const auto& [text, element] : json.items()) {
      K key{};
      if constexpr (std::is_same_v<K, std::string>) {
        key = text;
      } else {
        auto number = ParseKey(text);
        if (!number || *number < static_cast<long long>(std::numeric_limits<K>::min()) ||
            static_cast<unsigned long long>(*number) > static_cast<unsigned long long>(std::numeric_limits<K>::max()))
          return ReportMismatch(mode, FieldPath(path, text), "an integer key", json), false;
        key = static_cast<K>(*number);
      }
      if (!FromJsonValue(element, items[key], mode, FieldPath(path, text))) return false;
    }
    out = std::move(items);
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type item = out ? *out : typename T::value_type{};
    if (!FromJsonValue(json, item, mode, path)) return false;
    out = std::move(item);
    return true;
  } else {
    static_assert(kAlwaysFalse<T>, "no JSON form for this type; list its fields with KILN_FIELDS");
  }
}

}  // namespace detail

// A field-listed value to serialize, whatever its type. Refers to the value; does
// not copy it.
class JsonSource {
 public:
  template <detail::HasJsonFields T>
  JsonSource(const T& value)  // NOLINT: converts implicitly by design
      : value_(&value), write_([](const void* p, JsonMode mode) {
          return detail::ToJsonValue(*static_cast<const T*>(p), mode);
        }) {}

  Json ToJson(JsonMode mode) const { return write_(value_, mode); }

 private:
  const void* value_;
  Json (*write_)(const void*, JsonMode);
};

// A field-listed value to read into, whatever its type. Refers to the value.
class JsonSink {
 public:
  template <detail::HasJsonFields T>
  JsonSink(T& value)  // NOLINT: converts implicitly by design
      : value_(&value), read_([](void* p, const Json& json, JsonMode mode) {
          return detail::FromJsonValue(json, *static_cast<T*>(p), mode, std::string());
        }) {}

  // Overwrites the fields the JSON names; false when any of them did not fit.
  bool Read(const Json& json, JsonMode mode) const { return read_(value_, json, mode); }

 private:
  void* value_;
  bool (*read_)(void*, const Json&, JsonMode);
};

// Compact JSON text of a value, or the value read from text, in either mode.
std::string WriteJsonText(JsonSource value, JsonMode mode);
// Text goes through ParseJson. False when it is malformed or nested too deep (the target
// is then untouched) or a field did not fit.
bool ReadJsonText(std::string_view text, JsonSink target, JsonMode mode);

namespace detail {
template <class T>
T ReadFreshJson(std::string_view text, JsonMode mode) {
  T value{};
  ReadJsonText(text, value, mode);
  return value;
}
}  // namespace detail

// The engine's field-based JSON utility.
class JsonUtility {
 public:
  static std::string ToJson(JsonSource value) { return WriteJsonText(value, JsonMode::Fields); }
  // A default-constructed T with the fields the JSON names.
  template <detail::HasJsonFields T>
  static T FromJson(std::string_view text) {
    return detail::ReadFreshJson<T>(text, JsonMode::Fields);
  }
  // Overwrites only the fields the JSON contains. False when the text is malformed
  // (nothing changes) or some field had the wrong type (that field keeps its value).
  static bool FromJsonOverwrite(std::string_view text, JsonSink target) {
    return ReadJsonText(text, target, JsonMode::Fields);
  }
};

// The general serializer: also maps and optionals.
class JsonConvert {
 public:
  static std::string Serialize(JsonSource value) { return WriteJsonText(value, JsonMode::General); }
  template <detail::HasJsonFields T>
  static T Deserialize(std::string_view text) {
    return detail::ReadFreshJson<T>(text, JsonMode::General);
  }
  // Reads into an existing value; the same results as JsonUtility::FromJsonOverwrite.
  static bool Deserialize(std::string_view text, JsonSink target) {
    return ReadJsonText(text, target, JsonMode::General);
  }
};

}  // namespace kiln

// Field list machinery: expands a macro once per field (up to 256 fields).
#define KILN_JSON_PARENS ()
#define KILN_JSON_EXPAND(...) KILN_JSON_EXPAND4(KILN_JSON_EXPAND4(KILN_JSON_EXPAND4(KILN_JSON_EXPAND4(__VA_ARGS__))))
#define KILN_JSON_EXPAND4(...) KILN_JSON_EXPAND3(KILN_JSON_EXPAND3(KILN_JSON_EXPAND3(KILN_JSON_EXPAND3(__VA_ARGS__))))
#define KILN_JSON_EXPAND3(...) KILN_JSON_EXPAND2(KILN_JSON_EXPAND2(KILN_JSON_EXPAND2(KILN_JSON_EXPAND2(__VA_ARGS__))))
#define KILN_JSON_EXPAND2(...) KILN_JSON_EXPAND1(KILN_JSON_EXPAND1(KILN_JSON_EXPAND1(KILN_JSON_EXPAND1(__VA_ARGS__))))
#define KILN_JSON_EXPAND1(...) __VA_ARGS__
#define KILN_JSON_FOR_EACH(Type, ...) __VA_OPT__(KILN_JSON_EXPAND(KILN_JSON_FOR_EACH_STEP(Type, __VA_ARGS__)))
#define KILN_JSON_FOR_EACH_STEP(Type, field, ...) \
  std::make_tuple(::kiln::detail::MakeJsonField(#field, &Type::field)), \
  __VA_OPT__(KILN_JSON_FOR_EACH_AGAIN KILN_JSON_PARENS(Type, __VA_ARGS__))
#define KILN_JSON_FOR_EACH_AGAIN() KILN_JSON_FOR_EACH_STEP

// Declares the serialized fields of Type, in order. Place it at namespace scope in
// Type's namespace, after the type.
#define KILN_FIELDS(Type, ...)                                                  \
  [[maybe_unused]] inline auto KilnJsonFields(const Type*) {                    \
    return std::tuple_cat(KILN_JSON_FOR_EACH(Type, __VA_ARGS__) std::tuple<>()); \
  }

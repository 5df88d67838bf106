#pragma once
// Helpers for maps whose values are scene components (raw pointers or
// kiln::Ref handles).
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Corvane::Utils {

class DictionaryExtensions {
 public:
  // Shows only the object of the component under `key`: every other value's
  // game object is deactivated, that one activated. A missing key is logged
  // at error level and changes nothing, so a bad key never leaves the whole
  // group hidden. Null or destroyed values are skipped.
  template <class Map>
  static void SetActiveOnly(Map& map, const typename Map::key_type& key) {
    auto selected = map.find(key);
    if (selected == map.end()) {
      kiln::Log::Error("[DictionaryExtensions] SetActiveOnly: no entry for key " + KeyText(key));
      return;
    }
    for (auto& [k, component] : map)
      if (auto* c = ComponentOf(component)) c->GetGameObject().SetActive(false);
    if (auto* c = ComponentOf(selected->second)) c->GetGameObject().SetActive(true);
  }

 private:
  template <class Value>
  static kiln::Component* ComponentOf(const Value& value) {
    if constexpr (std::is_pointer_v<Value>) {
      return kiln::IsAlive(value) ? value : nullptr;
    } else {
      return value.Get();
    }
  }

  template <class Key>
  static std::string KeyText(const Key& key) {
    if constexpr (requires(std::ostream& os) { os << key; }) {
      std::ostringstream out;
      out << key;
      return out.str();
    } else if constexpr (kiln::NamedEnum<Key>) {
      return kiln::EnumName(key);
    } else {
      return "(unprintable)";
    }
  }
};

}  // namespace Corvane::Utils

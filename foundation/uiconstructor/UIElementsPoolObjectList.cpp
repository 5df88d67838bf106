/*
 * Reads a JSON array of template paths and collects the prefabs they name, in the array's order. A
 * bad entry costs only itself: it is logged and the rest still load, while a missing or malformed
 * list gives an empty one.
 */
#include "foundation/uiconstructor/UIElementsPoolObjectList.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/uiconstructor/UIElementRoot.h"

namespace Corvane::Modules::UIConstructor {

bool UIElementsPoolObjectList::AssetFilter(kiln::Prefab& asset) const {
  return asset.Asset().GetComponent<ElementRoot::UIElementRoot>() != nullptr;
}

UIElementsPoolObjectList UIElementsPoolObjectList::Load(const std::string& resourcePath) {
  UIElementsPoolObjectList list;
  auto text = kiln::Resources::LoadText(resourcePath);
  if (!text) {
    kiln::Log::Error("[UIElementsPool] no template list " + resourcePath);
    return list;
  }
  // With exceptions turned off, malformed text parses to a discarded value, which is no array and
  // so ends in the error below.
  nlohmann::ordered_json paths = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!paths.is_array()) {
    kiln::Log::Error("[UIElementsPool] " + resourcePath + " is not a list of template paths");
    return list;
  }
  kiln::PrefabRegistry& registry = kiln::Engine::Current().Prefabs();
  for (const auto& entry : paths) {
    // The string test must come first: get<std::string>() throws on any other JSON type.
    if (!entry.is_string() || !registry.Contains(entry.get<std::string>())) {
      kiln::Log::Error("[UIElementsPool] no template " + entry.dump());
      continue;
    }
    kiln::Prefab* prefab = registry.Load(entry.get<std::string>());
    if (list.AssetFilter(*prefab))
      list.items.push_back(prefab);
    else
      kiln::Log::Error("[UIElementsPool] " + prefab->Name() + " is not a constructed row");
  }
  return list;
}

}  // namespace Corvane::Modules::UIConstructor

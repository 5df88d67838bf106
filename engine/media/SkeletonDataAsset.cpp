/*
 * Builds skeleton assets from JSON text and serves their animations by name. Load fetches the text
 * and hands it to FromJson, which checks the structure and passes each animation to AddAnimation.
 * Both return null after logging, so a caller gets either a complete asset or none.
 */
#include "engine/media/SkeletonDataAsset.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace kiln {

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::FromJson(const std::string& name, const std::string& json) {
  auto doc = ParseJson(json);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("animations") || !doc["animations"].is_object()) {
    Log::Error("[Skeleton] '" + name + "' is not skeleton data");
    return nullptr;
  }
  auto asset = std::make_shared<SkeletonDataAsset>(name);
  for (auto& [animName, a] : doc["animations"].items()) {
    if (!a.is_object() || !a.contains("duration") || !a["duration"].is_number()) {
      Log::Error("[Skeleton] '" + name + "': animation '" + animName + "' has no duration");
      // One animation without a numeric duration rejects the whole asset, while a malformed event
      // entry below is merely skipped.
      return nullptr;
    }
    SkeletonAnimationData data;
    data.name = animName;
    // A negative duration becomes 0.
    data.duration = std::max(0.0f, a["duration"].get<float>());
    if (a.contains("events") && a["events"].is_array())
      for (auto& e : a["events"]) {
        if (!e.is_object()) continue;
        SkeletonEventData ev;
        ev.name = e.value("name", std::string());
        // A missing key takes its default, so an event with only a name sits at time 0.
        ev.time = e.value("time", 0.0f);
        ev.intValue = e.value("int", 0);
        ev.floatValue = e.value("float", 0.0f);
        ev.stringValue = e.value("string", std::string());
        data.events.push_back(std::move(ev));
      }
    asset->AddAnimation(std::move(data));
  }
  return asset;
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::Load(const std::string& resourcePath) {
  auto text = Resources::LoadText(resourcePath);
  if (!text) {
    Log::Error("[Skeleton] no skeleton data at '" + resourcePath + "'");
    return nullptr;
  }
  return FromJson(resourcePath, *text);
}

void SkeletonDataAsset::AddAnimation(SkeletonAnimationData animation) {
  // Keeps the time order that the struct promises, whatever order the caller used; events with
  // equal times stay in their given order.
  std::stable_sort(animation.events.begin(), animation.events.end(),
                   [](const SkeletonEventData& a, const SkeletonEventData& b) { return a.time < b.time; });
  std::string key = animation.name;
  // Adding a name again replaces the earlier animation.
  animations_[key] = std::move(animation);
}

const SkeletonAnimationData* SkeletonDataAsset::FindAnimation(const std::string& name) const {
  // The pointer refers into the map, whose nodes don't move, so adding other names leaves it
  // valid.
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : &it->second;
}

std::vector<std::string> SkeletonDataAsset::AnimationNames() const {
  std::vector<std::string> out;
  for (auto& [n, a] : animations_) out.push_back(n);
  return out;
}

}  // namespace kiln

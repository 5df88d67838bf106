#pragma once
// The data of a skeletal animation rig as the game uses it: its named animations,
// each with a duration in seconds and the custom events keyed on its timeline.
// Read from a JSON data asset:
//   {"animations": {"idle": {"duration": 1.5,
//                             "events": [{"name": "hit", "time": 0.5, "int": 1,
//                                         "float": 0.5, "string": "x"}]}}}
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kiln {

struct SkeletonEventData {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<SkeletonEventData> events;  // in time order
};

class SkeletonDataAsset {
 public:
  explicit SkeletonDataAsset(std::string name = "SkeletonData") : name_(std::move(name)) {}

  // Null, with an error log naming the asset, when the text is not such data.
  static std::shared_ptr<SkeletonDataAsset> FromJson(const std::string& name, const std::string& json);
  // A built-in resource by path.
  static std::shared_ptr<SkeletonDataAsset> Load(const std::string& resourcePath);

  const std::string& Name() const { return name_; }
  void AddAnimation(SkeletonAnimationData animation);
  const SkeletonAnimationData* FindAnimation(const std::string& name) const;
  std::vector<std::string> AnimationNames() const;

 private:
  std::string name_;
  std::map<std::string, SkeletonAnimationData> animations_;
};

using SkeletonDataAssetPtr = std::shared_ptr<SkeletonDataAsset>;

}  // namespace kiln

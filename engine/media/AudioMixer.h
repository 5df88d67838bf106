#pragma once
// A mixer asset with groups and exposed float parameters (volumes in dB, a low-pass
// cutoff). Setting a parameter that was never exposed fails, as it does on the
// engine; ClearFloat returns a parameter to its default.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kiln {

class AudioMixer;

struct AudioMixerGroup {
  std::string name;
  AudioMixer* mixer = nullptr;  // the mixer owns its groups
};

class AudioMixer {
 public:
  explicit AudioMixer(std::string name = "Mixer") : name_(std::move(name)) {}
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& Name() const { return name_; }
  // Authoring: a parameter the game may set, with its default value.
  void ExposeParameter(const std::string& name, float defaultValue);
  AudioMixerGroup* AddGroup(const std::string& name);
  // Groups whose name contains the text ("" gives all), in creation order.
  std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath) const;

  bool SetFloat(const std::string& name, float value);
  bool GetFloat(const std::string& name, float& value) const;
  bool ClearFloat(const std::string& name);

 private:
  struct Parameter {
    float defaultValue = 0;
    float value = 0;
  };
  std::string name_;
  std::map<std::string, Parameter> parameters_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

inline void AudioMixer::ExposeParameter(const std::string& name, float defaultValue) {
  parameters_[name] = {defaultValue, defaultValue};
}

inline AudioMixerGroup* AudioMixer::AddGroup(const std::string& name) {
  groups_.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup{name, this}));
  return groups_.back().get();
}

inline std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
  std::vector<AudioMixerGroup*> out;
  for (auto& g : groups_)
    if (g->name.find(subPath) != std::string::npos) out.push_back(g.get());
  return out;
}

inline bool AudioMixer::SetFloat(const std::string& name, float value) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second.value = value;
  return true;
}

inline bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  value = it->second.value;
  return true;
}

inline bool AudioMixer::ClearFloat(const std::string& name) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second.value = it->second.defaultValue;
  return true;
}

}  // namespace kiln

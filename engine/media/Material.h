#pragma once
// Materials as the game touches them: a name and float shader properties, by name
// or by the property id the shader table hands out. Headless: nothing draws them;
// the values are there for the game to set and for tests to read.
#include <map>
#include <memory>
#include <string>

namespace kiln {

class Shader {
 public:
  // The same id for the same name for the whole run; never 0.
  static int PropertyToID(const std::string& name);
  // The name an id was made from, empty for an unknown id.
  static std::string PropertyName(int id);
};

class Material {
 public:
  explicit Material(std::string name = "Material") : name_(std::move(name)) {}
  // A copy with its own property values (the engine's per-renderer instance).
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int id, float value) { floats_[id] = value; }
  // An unset property reads as 0, as an unset shader uniform does.
  float GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  bool HasProperty(const std::string& name) const { return HasProperty(Shader::PropertyToID(name)); }
  bool HasProperty(int id) const { return floats_.count(id) != 0; }

 private:
  std::string name_;
  std::map<int, float> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace kiln

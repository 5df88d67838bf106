#pragma once
// A player attribute as the library stores and finds it, and the ordered table of
// named attributes (a container's or a group's children).
//
// Typed lookup by dotted name, Get<T>(name), has three failure forms that the
// registering code must never meet (they are its faults and are not caught here):
//   - a top-level or child attribute of another kind than T throws InvalidAttributeCast;
//   - a single value asked for as another kind through a dotted path throws
//     std::runtime_error "[Attributes] Invalid type of attribute";
//   - a series asked for as another kind gives null.
// An unknown name gives null.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Text.h"

namespace Quorvex::DataServices::Interfaces {
class IDataService;
}

namespace Quorvex::UserAttribution::Attributes {

class AttributeMap;

class InvalidAttributeCast : public std::bad_cast {
 public:
  explicit InvalidAttributeCast(std::string name) : message_("[Attributes] " + std::move(name) + " is not of the asked kind") {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class IAttribute {
 public:
  virtual ~IAttribute() = default;
  // Prefixes the attribute's key with a parent's key ("parent.key").
  virtual void Combine(const std::string& key) = 0;
  // Attaches the data service (not owned; it outlives the attribute) and reads the
  // stored value.
  virtual void Initialize(Quorvex::DataServices::Interfaces::IDataService* service) = 0;

  // The attribute itself or its descendant named by the rest of a dotted path.
  template <class T>
  T* Get(const std::string& name);

 protected:
  enum class LookupKind { Single, Array, Group };
  virtual LookupKind Lookup() const = 0;
  // A group's children; null for every other kind.
  virtual const AttributeMap* Children() const { return nullptr; }
};

// Named attributes in the order they were added; names are stored as given (the
// container and groups give them lower-cased). Owns the attributes.
class AttributeMap {
 public:
  using Entry = std::pair<std::string, std::unique_ptr<IAttribute>>;

  IAttribute* Find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : entries_[it->second].second.get();
  }
  // False, and the attribute dropped, when the name is taken.
  bool Add(std::string name, std::unique_ptr<IAttribute> attribute) {
    if (index_.contains(name)) return false;
    index_.emplace(name, entries_.size());
    entries_.emplace_back(std::move(name), std::move(attribute));
    return true;
  }
  size_t Size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // The typed lookup of a dotted path among these attributes (see the top of this file).
  template <class T>
  T* Lookup(const std::string& name) const {
    auto dot = name.find('.');
    if (dot == std::string::npos || dot == 0) {
      IAttribute* found = Find(kiln::Text::ToLower(name));
      if (!found) return nullptr;
      T* typed = dynamic_cast<T*>(found);
      if (!typed) throw InvalidAttributeCast(name);
      return typed;
    }
    IAttribute* found = Find(kiln::Text::ToLower(name.substr(0, dot)));
    if (!found) return nullptr;
    return found->Get<T>(kiln::Text::ToLower(name.substr(dot + 1)));
  }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

template <class T>
T* IAttribute::Get(const std::string& name) {
  switch (Lookup()) {
    case LookupKind::Single:
      if (T* typed = dynamic_cast<T*>(this)) return typed;
      throw std::runtime_error("[Attributes] Invalid type of attribute");
    case LookupKind::Array:
      return dynamic_cast<T*>(this);
    case LookupKind::Group:
      return Children()->Lookup<T>(name);
  }
  return nullptr;
}

}  // namespace Quorvex::UserAttribution::Attributes

#pragma once
// A named group of child attributes. The group stores nothing of its own; its
// children are stored under keys that carry the group's key ("rewarded.didera").
// Every statistic of a group is its own value, GetValue (T{} unless a group class
// says otherwise; Count is the integer 1). Children are addressed by lower-case name.
#include <memory>
#include <string>

#include "analytics/attribution/AttributeBase.h"

namespace Quorvex::UserAttribution::Attributes {

template <class T>
class AttributeGroup : public AttributeBase {
 public:
  explicit AttributeGroup(const std::string& name) : AttributeBase(name), name_(name) {}

  AttributeMap Attributes;

  void Initialize(Quorvex::DataServices::Interfaces::IDataService* service) override {
    AttributeBase::Initialize(service);
    for (auto& [name, child] : Attributes) child->Initialize(service);
  }
  void Combine(const std::string& key) override {
    Key = key + "." + Key;
    for (auto& [name, child] : Attributes) child->Combine(key);
  }
  // Adds a child under its lower-cased name, its key prefixed with the group's; a name
  // that is taken keeps the existing child.
  AttributeGroup& Combine(const std::string& name, std::unique_ptr<IAttribute> attribute) {
    std::string lower = kiln::Text::ToLower(name);
    if (Attributes.Find(lower)) return *this;
    attribute->Combine(Key);
    Attributes.Add(lower, std::move(attribute));
    return *this;
  }
  virtual T GetValue() { return T{}; }

  AttributeValue Get() override { return GetValue(); }
  AttributeValue Min() override { return GetValue(); }
  AttributeValue Max() override { return GetValue(); }
  AttributeValue Avg() override { return GetValue(); }
  AttributeValue Sum() override { return GetValue(); }
  AttributeValue Count() override { return 1; }

  std::unique_ptr<AttributeBase> ClampCopy(int count) const override {
    std::unique_ptr<AttributeGroup> copy = NewShell();
    copy->Key = Key;
    copy->CurrentDate = CurrentDate;
    copy->Attributes = AttributeMap();
    for (const auto& [name, child] : Attributes) {
      auto* readable = dynamic_cast<const AttributeBase*>(child.get());
      if (readable) copy->Attributes.Add(name, readable->ClampCopy(count));
    }
    return copy;
  }

 protected:
  LookupKind Lookup() const override { return LookupKind::Group; }
  const AttributeMap* Children() const override { return &Attributes; }
  // A new group of the same class and name, to take the clamped children.
  virtual std::unique_ptr<AttributeGroup> NewShell() const { return std::make_unique<AttributeGroup>(name_); }

  // A statistic of the named child as a number; 0 when there is no such child.
  double ChildSum(const std::string& child) const { return Statistic(child, &IAttributeObject::Sum); }
  double ChildValue(const std::string& child) const { return Statistic(child, &IAttributeObject::Get); }

  // The name given at construction.
  std::string name_;

 private:
  double Statistic(const std::string& child, AttributeValue (IAttributeObject::*op)()) const {
    auto* found = dynamic_cast<IAttributeObject*>(Attributes.Find(kiln::Text::ToLower(child)));
    return found ? AttributeNumber((found->*op)()) : 0.0;
  }
};

// The base of a group class: Derived(name) builds its children; the clamped copy is a
// Derived too, so its own value is computed over the clamped children.
template <class Derived, class T>
class GroupAttribute : public AttributeGroup<T> {
 public:
  using AttributeGroup<T>::AttributeGroup;

 protected:
  std::unique_ptr<AttributeGroup<T>> NewShell() const override { return std::make_unique<Derived>(this->name_); }
};

}  // namespace Quorvex::UserAttribution::Attributes

#pragma once
// What every attribute kind shares: its key (lower case, dotted under its groups),
// the date of its newest day bucket, and the data service it stores itself through.
// The stored keys are "attribute_key_" + Key + "_value" and "attribute_key_" + Key +
// "_date" (the date only for per-day series).
#include <memory>
#include <string>

#include "analytics/attribution/IAttribute.h"
#include "analytics/attribution/IAttributeObject.h"
#include "engine/DateTime.h"

namespace Quorvex::UserAttribution::Attributes {

class AttributeBase : public IAttribute, public IAttributeObject {
 public:
  explicit AttributeBase(const std::string& key) : Key(kiln::Text::ToLower(key)) {}

  using IAttribute::Get;
  using IAttributeObject::Get;

  std::string Key;
  kiln::DateTime CurrentDate;
  // Not owned; null until Initialize. Nothing is stored while it is null.
  Quorvex::DataServices::Interfaces::IDataService* DataService = nullptr;

  void Initialize(Quorvex::DataServices::Interfaces::IDataService* service) override { DataService = service; }

  std::unique_ptr<IAttributeObject> Clamp(int count) final { return ClampCopy(count); }
  // The clamped copy as an attribute, so a group can hold its clamped children.
  virtual std::unique_ptr<AttributeBase> ClampCopy(int count) const = 0;

 protected:
  std::string ValueKey() const;
  std::string DateKey() const;
};

}  // namespace Quorvex::UserAttribution::Attributes

/*
 * Loads, saves and copies attributes that hold one value. Read and Write move Value between memory
 * and the data service under ValueKey, each type through its own getter and setter. Without a data
 * service they do nothing, so the attribute then lives in memory alone.
 */
#include "analytics/attribution/BooleanAttribute.h"
#include "analytics/attribution/DoubleAttribute.h"
#include "analytics/attribution/IntegerAttribute.h"
#include "analytics/attribution/IntegerTemporaryAttribute.h"
#include "analytics/attribution/StringAttribute.h"
#include "foundation/IDataService.h"

namespace Quorvex::UserAttribution::Attributes {

void BooleanAttribute::Read() {
  if (DataService) Value = DataService->GetBool(ValueKey(), false);
}
void BooleanAttribute::Write() {
  if (DataService) DataService->SetBool(ValueKey(), Value);
}
// A single value has no day buckets to cut, so the count is ignored and the copy is made whole.
std::unique_ptr<AttributeBase> BooleanAttribute::ClampCopy(int) const { return std::make_unique<BooleanAttribute>(*this); }

void IntegerAttribute::Read() {
  if (DataService) Value = DataService->GetInt(ValueKey(), 0);
}
void IntegerAttribute::Write() {
  if (DataService) DataService->SetInt(ValueKey(), Value);
}
// Adds to the value rather than replacing it, and saves at once: 5 with Apply(-2) is stored as 3.
void IntegerAttribute::Apply(int value) {
  Value += value;
  Write();
}
std::unique_ptr<AttributeBase> IntegerAttribute::ClampCopy(int) const { return std::make_unique<IntegerAttribute>(*this); }

// Names the concrete type, so the copy stays a temporary integer attribute behind the
// AttributeBase pointer.
std::unique_ptr<AttributeBase> IntegerTemporaryAttribute::ClampCopy(int) const {
  return std::make_unique<IntegerTemporaryAttribute>(*this);
}

void DoubleAttribute::Read() {
  if (DataService) Value = DataService->GetDouble(ValueKey(), 0.0);
}
void DoubleAttribute::Write() {
  if (DataService) DataService->SetDouble(ValueKey(), Value);
}
std::unique_ptr<AttributeBase> DoubleAttribute::ClampCopy(int) const { return std::make_unique<DoubleAttribute>(*this); }

void StringAttribute::Read() {
  if (DataService) Value = DataService->GetString(ValueKey(), "");
}
void StringAttribute::Write() {
  if (DataService) DataService->SetString(ValueKey(), Value);
}
std::unique_ptr<AttributeBase> StringAttribute::ClampCopy(int) const { return std::make_unique<StringAttribute>(*this); }

}  // namespace Quorvex::UserAttribution::Attributes

/*
 * Builds the storage keys from Key at each call, so a Combine that changes Key must come before
 * Initialize reads stored values.
 */
#include "analytics/attribution/AttributeBase.h"

#include "data/PlayerPrefsKeys.h"

namespace Quorvex::UserAttribution::Attributes {

std::string AttributeBase::ValueKey() const { return Corvane::Models::Data::PlayerPrefsKeys::AttributeValue(Key); }

std::string AttributeBase::DateKey() const { return Corvane::Models::Data::PlayerPrefsKeys::AttributeDate(Key); }

}  // namespace Quorvex::UserAttribution::Attributes

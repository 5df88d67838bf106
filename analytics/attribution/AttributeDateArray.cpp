/*
 * Supplies the clock and the stored date to the AttributeDateArray template.
 */
#include "analytics/attribution/AttributeDateArray.h"

#include "foundation/IDataService.h"

namespace Quorvex::UserAttribution::Attributes::detail {

// The time of day is cut off so that dates compare by whole UTC days; otherwise a later hour of
// the same day would look like a rollover.
kiln::DateTime TodayUtc() { return kiln::DateTime::UtcNow().Date(); }

kiln::DateTime ReadSeriesDate(Quorvex::DataServices::Interfaces::IDataService& service, const std::string& key,
                              kiln::DateTime defaultValue) {
  return service.GetDateTime(key, defaultValue);
}

void WriteSeriesDate(Quorvex::DataServices::Interfaces::IDataService& service, const std::string& key,
                     kiln::DateTime value) {
  service.SetDateTime(key, value);
}

}  // namespace Quorvex::UserAttribution::Attributes::detail

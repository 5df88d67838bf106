/*
 * Keeps every value as text in the preferences store, with typed setters ending in SetString.
 * Typed getters pass a parser to PrefsText::Read, which returns the caller's default for absent or
 * damaged text and logs the latter. Objects go through the serializer this service owns. Writes
 * reach the store at once but are flushed only by Save, so callers must end a group of changes
 * with it.
 */
#include "foundation/PrefsDataService.h"

#include <stdexcept>

#include "engine/Invariant.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "foundation/JsonConverterSerializer.h"
#include "foundation/PrefsText.h"

namespace Quorvex::DataServices::Implementation {

using kiln::Invariant::FormatInt;
using kiln::PlayerPrefs;
using Corvane::Utils::PrefsText;

namespace {
// The stored form of the minimum date, which has no file time of its own.
constexpr long long kMinimumDateText = -1;
constexpr std::string_view Tag = "PrefsDataService";
}  // namespace

PrefsDataService::PrefsDataService()
    : PrefsDataService(std::make_unique<DataSerializers::JsonConverterSerializer>()) {}

// Takes ownership of the serializer, which must not be null once objects are read or written, as
// both paths use it unchecked.
PrefsDataService::PrefsDataService(std::unique_ptr<DataSerializers::Interfaces::IDataSerializer> dataSerializer)
    : dataSerializer_(std::move(dataSerializer)) {}

std::string PrefsDataService::GetString(const std::string& key) { return PlayerPrefs::GetString(key, ""); }

std::string PrefsDataService::GetString(const std::string& key, const std::string& defaultValue) {
  return PlayerPrefs::GetString(key, defaultValue);
}

void PrefsDataService::SetString(const std::string& key, const std::string& value) {
  PlayerPrefs::SetString(key, value);
}

int PrefsDataService::GetInt(const std::string& key, int defaultValue) {
  return PrefsText::Read(key, defaultValue, kiln::Invariant::ParseInt, Tag, "integer");
}

void PrefsDataService::SetInt(const std::string& key, int value) { SetString(key, FormatInt(value)); }

long long PrefsDataService::GetLong(const std::string& key, long long defaultValue) {
  return PrefsText::Read(key, defaultValue, kiln::Invariant::ParseLong, Tag, "long integer");
}

// SetDateTime also writes through this virtual method, so an override receives dates as well;
// GetDateTime does not read through GetLong.
void PrefsDataService::SetLong(const std::string& key, long long value) { SetString(key, FormatInt(value)); }

double PrefsDataService::GetDouble(const std::string& key, double defaultValue) {
  return PrefsText::Read(key, defaultValue, kiln::Invariant::ParseDouble, Tag, "number");
}

void PrefsDataService::SetDouble(const std::string& key, double value) {
  SetString(key, kiln::Invariant::FormatDouble(value));
}

bool PrefsDataService::GetBool(const std::string& key, bool defaultValue) {
  // The default travels through GetInt as 1 or 0, so damaged text still gives the caller's
  // default. A valid integer other than 1, such as 2, reads as false.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsDataService::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

kiln::DateTime PrefsDataService::GetDateTime(const std::string& key, kiln::DateTime defaultValue) {
  // Read here rather than through GetLong: damaged text must give the caller's
  // default, not the date of file time 0.
  auto parse = [](const std::string& text) -> std::optional<kiln::DateTime> {
    auto fileTime = kiln::Invariant::ParseLong(text);
    if (!fileTime) return std::nullopt;
    // Has to precede the range check, which refuses every negative number.
    if (*fileTime == kMinimumDateText) return kiln::DateTime::MinValue();
    // File time counts from 1601 while ticks count from the minimum date, so the upper bound is
    // the largest tick count less the distance between the two. A larger number would lie past the
    // last date that can be represented.
    if (*fileTime < 0 || *fileTime > kiln::DateTime::kMaxTicks - kiln::DateTime::kFileTimeEpochTicks)
      return std::nullopt;
    return kiln::DateTime::FromFileTimeUtc(*fileTime);
  };
  return PrefsText::Read(key, defaultValue, parse, Tag, "date");
}

void PrefsDataService::SetDateTime(const std::string& key, kiln::DateTime value) {
  // The minimum date is zero ticks, earlier than any file time, so it is stored as the marker that
  // GetDateTime turns back into MinValue.
  if (value.Ticks() == 0) {
    SetLong(key, kMinimumDateText);
    return;
  }
  try {
    // The conversion runs before SetLong is entered, so when it throws nothing has been written
    // and the old value remains.
    SetLong(key, value.ToFileTimeUtc());
  } catch (const std::out_of_range&) {
    kiln::Log::Error("[PrefsDataService] The date " + value.ToString() + " for key \"" + key +
                     "\" is before 1601-01-01 UTC and has no file time; the key is left unchanged");
  }
}

bool PrefsDataService::Has(const std::string& key) { return PlayerPrefs::HasKey(key); }

void PrefsDataService::Delete(const std::string& key) { PlayerPrefs::DeleteKey(key); }

void PrefsDataService::Save() { PlayerPrefs::Save(); }

bool PrefsDataService::ReadObject(const std::string& key, kiln::JsonSink target) {
  auto text = PrefsText::Stored(key);
  // An absent key and an empty text both count as no object and return false without a log entry;
  // only text the serializer rejects is reported.
  if (!text || text->empty()) return false;
  if (dataSerializer_->Deserialize(*text, target)) return true;
  PrefsText::ReportDamaged(Tag, key, "object");
  return false;
}

void PrefsDataService::WriteObject(const std::string& key, kiln::JsonSource value) {
  // Stores whatever text the serializer gives. ReadObject needs a serializer that understands the
  // same format, so changing the kind affects objects already saved.
  SetString(key, dataSerializer_->Serialize(value));
}

}  // namespace Quorvex::DataServices::Implementation

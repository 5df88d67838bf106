/*
 * Stands in for the metrics service with one Profile per engine, holding attributes, the
 * activation flag and callbacks waiting for a device id. Reports go to the AnalyticsJournal, and
 * profile reports also update the held attributes that ProfileAttribute reads back. Device-id
 * requests made before Activate are parked in the Profile; Activate releases them, and later ones
 * go straight to AnswerDeviceId.
 */
#include "sdk/analytics/AppMetrica.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include "sdk/EngineBinding.h"
#include "sdk/analytics/AnalyticsJournal.h"

namespace Io::AppMetrica {

using LocalAnalytics::AnalyticsJournal;

namespace {

struct Profile {
  std::map<std::string, kiln::Json> attributes;
  bool activated = false;
  // Requests made before activation, in the order they came; Activate empties the list.
  std::vector<std::function<void(const std::string&, const std::string&)>> waitingForId;
};

Profile& CurrentProfile() {
  auto& slot = LocalSdk::EngineBinding<Profile>::Current();
  if (!slot) slot = std::make_shared<Profile>();
  return *slot;
}

const char* KindName(UserProfileUpdate::Kind kind) {
  switch (kind) {
    case UserProfileUpdate::Kind::String: return "string";
    case UserProfileUpdate::Kind::Number: return "number";
    case UserProfileUpdate::Kind::Boolean: return "boolean";
    case UserProfileUpdate::Kind::Counter: return "counter";
  }
  return "string";
}

}  // namespace

namespace {

// Reads the id from its file, or makes and stores one when the file is missing or empty, then
// queues the callback. The callback therefore never runs inside the caller, whichever path led
// here.
void AnswerDeviceId(std::function<void(const std::string& deviceId, const std::string& error)> callback) {
  const std::filesystem::path path =
      std::filesystem::path(kiln::Application::PersistentDataPath()) / "sdk" / "appmetrica_device_id.txt";
  std::string id = kiln::ReadFile(path).value_or("");
  if (id.empty()) {
    auto& stream = kiln::Random::Stream("appmetrica_device_id");
    for (int i = 0; i < 4; ++i) {
      // Eight hex digits and the terminating null.
      char part[9];
      // Zero padding keeps each part at eight digits (255 becomes "000000ff"), so four parts give
      // an id of 32 characters.
      std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(kiln::Random::Range(stream, 0, 0x7fffffff)));
      id += part;
    }
    std::string error;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // A failed write is logged, not passed on: the callback still gets the id with an empty error
    // text.
    if (!kiln::WriteFileAtomically(path, id, &error))
      kiln::Log::Warning("[AppMetrica] the device id could not be kept: " + error);
  }
  kiln::Dispatcher::EnqueueOnMain([callback = std::move(callback), id] { callback(id, ""); });
}

}  // namespace

void AppMetrica::Activate() {
  auto& profile = CurrentProfile();
  profile.activated = true;
  // The list is taken out of the profile before the callbacks are handled, so each is answered
  // once and a second Activate finds nothing waiting.
  auto waiting = std::move(profile.waitingForId);
  profile.waitingForId.clear();
  for (auto& callback : waiting) AnswerDeviceId(std::move(callback));
}

bool AppMetrica::IsActivated() { return CurrentProfile().activated; }

void AppMetrica::RequestAppMetricaDeviceID(
    std::function<void(const std::string& deviceId, const std::string& error)> callback) {
  if (!CurrentProfile().activated) {
    CurrentProfile().waitingForId.push_back(std::move(callback));
    return;
  }
  AnswerDeviceId(std::move(callback));
}

UserProfileUpdate Attribute::CustomString(std::string name, std::string value) {
  return {UserProfileUpdate::Kind::String, std::move(name), std::move(value)};
}
UserProfileUpdate Attribute::CustomNumber(std::string name, double value) {
  return {UserProfileUpdate::Kind::Number, std::move(name), value};
}
UserProfileUpdate Attribute::CustomBoolean(std::string name, bool value) {
  return {UserProfileUpdate::Kind::Boolean, std::move(name), value};
}
UserProfileUpdate Attribute::CustomCounter(std::string name, double delta) {
  return {UserProfileUpdate::Kind::Counter, std::move(name), delta};
}

void AppMetrica::ReportEvent(const std::string& name) { ReportEvent(name, kiln::Json::object()); }

void AppMetrica::ReportEvent(const std::string& name, const kiln::Json& parameters) {
  AnalyticsJournal::Current().Record(AnalyticsJournal::kAppMetrica, "ReportEvent", name, parameters);
}

void AppMetrica::ReportUserProfile(const UserProfile& profile) {
  Profile& state = CurrentProfile();
  for (const UserProfileUpdate& u : profile.Updates()) {
    // A name seen for the first time gets a null entry here, which the counter branch below counts
    // as zero.
    kiln::Json& held = state.attributes[u.name];
    // Counters add up while other kinds replace: deltas 2 and then 3 leave 5 held. A counter
    // applied over a text or boolean attribute starts again from 0.
    if (u.kind == UserProfileUpdate::Kind::Counter)
      held = (held.is_number() ? held.get<double>() : 0.0) + u.value.get<double>();
    else
      held = u.value;
    // The journal gets the update as sent, so for a counter it shows the delta and not the running
    // total.
    AnalyticsJournal::Current().Record(AnalyticsJournal::kAppMetrica, "ReportUserProfile", u.name,
                                       {{"type", KindName(u.kind)}, {"value", u.value}});
  }
}

void AppMetrica::ReportRevenue(const Revenue& revenue) {
  kiln::Json params = {{"price", revenue.Price}, {"currency", revenue.Currency}};
  // Optional fields are left out when unset, so a reader can tell a missing quantity from a
  // quantity of 0.
  if (revenue.Quantity) params["quantity"] = *revenue.Quantity;
  if (revenue.ReceiptValue) {
    kiln::Json receipt = {{"data", revenue.ReceiptValue->Data}, {"signature", revenue.ReceiptValue->Signature}};
    if (revenue.ReceiptValue->TransactionID) receipt["transaction_id"] = *revenue.ReceiptValue->TransactionID;
    params["receipt"] = std::move(receipt);
  }
  AnalyticsJournal::Current().Record(AnalyticsJournal::kAppMetrica, "ReportRevenue", revenue.Currency,
                                     std::move(params));
}

// Looks up with find, because indexing would add a null attribute for each unknown name asked
// about.
kiln::Json AppMetrica::ProfileAttribute(const std::string& name) {
  const auto& attributes = CurrentProfile().attributes;
  auto it = attributes.find(name);
  return it == attributes.end() ? kiln::Json(nullptr) : it->second;
}

}  // namespace Io::AppMetrica

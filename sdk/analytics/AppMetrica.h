#pragma once
// AppMetrica as the game calls it: events (by name or with a parameter dictionary),
// user profiles of custom attributes and counters, and revenue with a store receipt.
// Run locally: every call is recorded in the AnalyticsJournal under "appmetrica" (one
// record per profile attribute), and the profile's attributes are kept for the run,
// counters growing by their deltas, so they can be read back.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Io::AppMetrica {

struct UserProfileUpdate {
  enum class Kind { String, Number, Boolean, Counter };
  Kind kind = Kind::String;
  std::string name;
  kiln::Json value;
};

// The custom attributes of a profile.
class Attribute {
 public:
  static UserProfileUpdate CustomString(std::string name, std::string value);
  static UserProfileUpdate CustomNumber(std::string name, double value);
  static UserProfileUpdate CustomBoolean(std::string name, bool value);
  static UserProfileUpdate CustomCounter(std::string name, double delta);
};

class UserProfile {
 public:
  UserProfile& Apply(UserProfileUpdate update) {
    updates_.push_back(std::move(update));
    return *this;
  }
  const std::vector<UserProfileUpdate>& Updates() const { return updates_; }

 private:
  std::vector<UserProfileUpdate> updates_;
};

struct Revenue {
  struct Receipt {
    std::string Data;
    std::string Signature;
    std::optional<std::string> TransactionID;
  };
  double Price = 0;
  std::string Currency;
  std::optional<int> Quantity;
  std::optional<Receipt> ReceiptValue;
};

class AppMetrica {
 public:
  static void ReportEvent(const std::string& name);
  static void ReportEvent(const std::string& name, const kiln::Json& parameters);
  static void ReportUserProfile(const UserProfile& profile);
  static void ReportRevenue(const Revenue& revenue);

  // Starts the SDK (the application does, with its key); until then device-id
  // requests wait.
  static void Activate();
  static bool IsActivated();
  // Asks for the device id; the callback hears it with an error text (empty on
  // success), possibly on another thread, once the SDK is active. Run locally the id
  // is made once per data directory, kept in "<data>/sdk/appmetrica_device_id.txt",
  // and told in a later frame.
  static void RequestAppMetricaDeviceID(std::function<void(const std::string& deviceId, const std::string& error)> callback);
  // The profile attribute as the service holds it now; null when never reported.
  static kiln::Json ProfileAttribute(const std::string& name);
};

}  // namespace Io::AppMetrica

#pragma once
// The maker's key-value contract over the preferences store. Objects go through the
// implementation's serializer; their get and set are templates over field-listed
// types that reach the implementation through ReadObject / WriteObject.
#include <string>

#include "engine/DateTime.h"
#include "engine/Json.h"

namespace Quorvex::DataServices::Interfaces {

class IDataService {
 public:
  virtual ~IDataService() = default;

  virtual std::string GetString(const std::string& key) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual double GetDouble(const std::string& key, double defaultValue) = 0;
  virtual void SetDouble(const std::string& key, double value) = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;

  // T{} when the key is absent, empty or unreadable.
  template <kiln::detail::HasJsonFields T>
  T GetObject(const std::string& key) {
    return GetObject<T>(key, T{});
  }
  // The default when the key is absent, its text empty or unreadable; else a fresh T
  // read from the text.
  template <kiln::detail::HasJsonFields T>
  T GetObject(const std::string& key, T defaultValue) {
    T value{};
    return ReadObject(key, value) ? value : defaultValue;
  }
  template <kiln::detail::HasJsonFields T>
  void SetObject(const std::string& key, const T& value) {
    WriteObject(key, value);
  }

  virtual kiln::DateTime GetDateTime(const std::string& key, kiln::DateTime defaultValue) = 0;
  virtual void SetDateTime(const std::string& key, kiln::DateTime value) = 0;
  virtual bool Has(const std::string& key) = 0;
  virtual void Delete(const std::string& key) = 0;
  // Flushes the store; no other operation does.
  virtual void Save() = 0;

 protected:
  // Reads the key's object text into the target; false (target untouched or
  // partly read) when the key is absent, empty or unreadable.
  virtual bool ReadObject(const std::string& key, kiln::JsonSink target) = 0;
  virtual void WriteObject(const std::string& key, kiln::JsonSource value) = 0;
};

}  // namespace Quorvex::DataServices::Interfaces

#pragma once
// The data service on the engine's preferences store. Every value is kept as text:
//   string     itself
//   int, long  invariant decimal integer
//   double     invariant shortest round-trip ("0.1")
//   bool       "1" / "0"
//   date-time  its UTC file time in decimal; the minimum date as "-1"
//   object     the serializer's text
// Nothing is flushed until Save(). Damaged stored text reads as the default with an
// error log; no getter throws.
#include <memory>

#include "foundation/IDataSerializer.h"
#include "foundation/IDataService.h"

namespace Quorvex::DataServices::Implementation {

class PrefsDataService : public Interfaces::IDataService {
 public:
  // With the general serializer.
  PrefsDataService();
  explicit PrefsDataService(std::unique_ptr<DataSerializers::Interfaces::IDataSerializer> dataSerializer);

  std::string GetString(const std::string& key) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  void SetString(const std::string& key, const std::string& value) override;
  int GetInt(const std::string& key, int defaultValue) override;
  void SetInt(const std::string& key, int value) override;
  virtual long long GetLong(const std::string& key, long long defaultValue);
  virtual void SetLong(const std::string& key, long long value);
  double GetDouble(const std::string& key, double defaultValue) override;
  void SetDouble(const std::string& key, double value) override;
  bool GetBool(const std::string& key, bool defaultValue) override;
  void SetBool(const std::string& key, bool value) override;
  kiln::DateTime GetDateTime(const std::string& key, kiln::DateTime defaultValue) override;
  // A date before 1601-01-01 UTC other than the minimum date has no file time: it is
  // refused with an error log and the key keeps its value.
  void SetDateTime(const std::string& key, kiln::DateTime value) override;
  bool Has(const std::string& key) override;
  void Delete(const std::string& key) override;
  void Save() override;

 protected:
  bool ReadObject(const std::string& key, kiln::JsonSink target) override;
  void WriteObject(const std::string& key, kiln::JsonSource value) override;

 private:
  std::unique_ptr<DataSerializers::Interfaces::IDataSerializer> dataSerializer_;
};

}  // namespace Quorvex::DataServices::Implementation

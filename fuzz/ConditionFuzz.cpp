// Segment and offer conditions arrive as remote settings text: evaluating any text
// must never crash, hang or recurse without bound, and reads true or false.
#include <cstddef>
#include <cstdint>
#include <string>

#include "analytics/attribution/ParseProvider.h"
#include "engine/Log.h"

namespace {

// No attributes: every placeholder reads 0, so the run exercises the scanner, the
// tokeniser and the evaluator.
class NoAttributes : public Quorvex::UserAttribution::Attributes::IAttributeProvider {
 public:
  Quorvex::UserAttribution::Attributes::AttributeValue Operate(
      Quorvex::UserAttribution::Attributes::IAttributeObject& attribute,
      Quorvex::UserAttribution::Attributes::AttributeOperation) override {
    return attribute.Get();
  }

 protected:
  Quorvex::UserAttribution::Attributes::AttributeMap& Attributes() override { return map_; }
  Quorvex::DataServices::Interfaces::IDataService* DataService() override { return nullptr; }

 private:
  Quorvex::UserAttribution::Attributes::AttributeMap map_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (kiln::Log::SetEcho(false), true);
  (void)quiet;
  static NoAttributes attributes;
  Quorvex::UserAttribution::Parse::ParseProvider parser(attributes);
  std::string text(reinterpret_cast<const char*>(data), size);
  parser.ExecuteCondition(text);
  parser.CalcAttribute(text);
  return 0;
}

#pragma once
// The general JSON serializer with its default settings: every listed field,
// nested objects, maps and optionals.
#include "foundation/IDataSerializer.h"

namespace Quorvex::DataServices::DataSerializers {

class JsonConverterSerializer : public Interfaces::IDataSerializer {
 public:
  std::string Serialize(kiln::JsonSource value) override;
  bool Deserialize(std::string_view text, kiln::JsonSink target) override;
};

}  // namespace Quorvex::DataServices::DataSerializers

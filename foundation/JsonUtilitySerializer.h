#pragma once
// The engine's field-based JSON utility: listed fields by name, without maps or
// optionals.
#include "foundation/IDataSerializer.h"

namespace Quorvex::DataServices::DataSerializers {

class JsonUtilitySerializer : public Interfaces::IDataSerializer {
 public:
  std::string Serialize(kiln::JsonSource value) override;
  bool Deserialize(std::string_view text, kiln::JsonSink target) override;
};

}  // namespace Quorvex::DataServices::DataSerializers

#pragma once
// Turns field-listed objects into text and back for the data service.
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace Quorvex::DataServices::DataSerializers::Interfaces {

class IDataSerializer {
 public:
  virtual ~IDataSerializer() = default;
  virtual std::string Serialize(kiln::JsonSource value) = 0;
  // Reads the text into the target, overwriting the fields it names. False when the
  // text cannot be read as the target's type (the reason is logged).
  virtual bool Deserialize(std::string_view text, kiln::JsonSink target) = 0;
};

}  // namespace Quorvex::DataServices::DataSerializers::Interfaces

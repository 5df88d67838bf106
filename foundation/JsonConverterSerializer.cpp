/*
 * Forwards both directions of the serializer interface to kiln::JsonConvert, holding no state and
 * handing its success flag back unchanged.
 */
#include "foundation/JsonConverterSerializer.h"

namespace Quorvex::DataServices::DataSerializers {

std::string JsonConverterSerializer::Serialize(kiln::JsonSource value) { return kiln::JsonConvert::Serialize(value); }

bool JsonConverterSerializer::Deserialize(std::string_view text, kiln::JsonSink target) {
  return kiln::JsonConvert::Deserialize(text, target);
}

}  // namespace Quorvex::DataServices::DataSerializers

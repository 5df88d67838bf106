/*
 * Forwards both directions to kiln::JsonUtility, holding no state; reading fills the caller's
 * target through FromJsonOverwrite and returns its result unchanged.
 */
#include "foundation/JsonUtilitySerializer.h"

namespace Quorvex::DataServices::DataSerializers {

std::string JsonUtilitySerializer::Serialize(kiln::JsonSource value) { return kiln::JsonUtility::ToJson(value); }

bool JsonUtilitySerializer::Deserialize(std::string_view text, kiln::JsonSink target) {
  return kiln::JsonUtility::FromJsonOverwrite(text, target);
}

}  // namespace Quorvex::DataServices::DataSerializers

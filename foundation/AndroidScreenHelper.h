#pragma once
// Reads the cut-out's safe insets from the device once, when constructed, through
// the platform's display-cut-out provider. No provider or no cut-out leaves all
// insets 0; a read that fails ends the reading with the insets read so far.
#include "foundation/BaseScreenHelper.h"

namespace SafeAreaHelper::Runtime::ScreenHelpers {

class AndroidScreenHelper : public BaseScreenHelper {
 public:
  AndroidScreenHelper();
};

}  // namespace SafeAreaHelper::Runtime::ScreenHelpers

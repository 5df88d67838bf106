#pragma once
// How the shop shows its items; set in the build, never remote.
#include "data/settings/BaseSettings.h"

namespace Corvane::Models::Data::Settings::Store {

class StoreViewSetting : public Corvane::Models::Data::Settings::Base::BaseSettings {};

}  // namespace Corvane::Models::Data::Settings::Store

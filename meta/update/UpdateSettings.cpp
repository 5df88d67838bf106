/*
 * Judges the running build against the configured number and announces an outdated one on each
 * update.
 */
#include "meta/update/UpdateSettings.h"

#include "shell/scenes/BuildVersion.h"

namespace Corvane::Models::Data::Settings::Update {

bool UpdateSettings::IsActualVersion() const {
  return Corvane::Utils::BuildVersion::GetIntBuildVersion() >= ActualBuildVersion;
}

void UpdateSettings::Update() {
  // The base update runs first so that the comparison sees the newly read number.
  RemoteConfigSettings::Update();
  if (!IsActualVersion()) OnConfigInitializeWithNonActualVersion.Raise();
}

}  // namespace Corvane::Models::Data::Settings::Update

/*
 * Forwards each call to the current engine and caches nothing, so the values follow whichever
 * engine is current.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace kiln {

double Time::Elapsed() { return Engine::Current().time; }
float Time::DeltaTime() { return Engine::Current().deltaTime; }
double Time::UnscaledTime() { return Engine::Current().unscaledTime; }
float Time::UnscaledDeltaTime() { return Engine::Current().unscaledDeltaTime; }
long long Time::FrameCount() { return Engine::Current().frameCount; }
float Time::TimeScale() { return Engine::Current().timeScale; }
// A negative scale is stored as 0, so scaled time can stop but not be set to run backwards.
void Time::SetTimeScale(float scale) { Engine::Current().timeScale = scale < 0 ? 0 : scale; }
float Time::FixedDeltaTime() { return Engine::Current().fixedDeltaTime; }
// Zero, negative and NaN steps are ignored and the previous one stays.
void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0) Engine::Current().fixedDeltaTime = seconds;
}

}  // namespace kiln

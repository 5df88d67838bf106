/*
 * Moves a component through its lifecycle with flags that make a repeated call do nothing, and
 * tells the current Engine when the component joins or leaves the frame. RunAwake comes before
 * RunEnable, which queues Start; RunDestroy goes through RunDisable first. Hooks run through
 * Guarded, which labels the call with the object's name and the hook's.
 */
#include "engine/Component.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "engine/Log.h"

namespace kiln {
namespace {
template <class F>
void Guarded(const Component& c, const char* hook, F&& f) {
  GuardedCall("[" + c.Name() + "] " + hook, std::forward<F>(f));
}
}  // namespace

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

const std::string& Component::Name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->Name() : none;
}

void Component::SetName(std::string name) {
  if (gameObject_) gameObject_->SetName(std::move(name));
}

bool Component::IsActiveAndEnabled() const { return enabledState_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (destroyed_ || !gameObject_) return;
  if (enabled) {
    if (gameObject_->ActiveInHierarchy()) {
      // Awake may itself call SetEnabled(false); RunEnable rechecks enabled_ and then does
      // nothing.
      RunAwake();
      RunEnable();
    }
  } else {
    RunDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->ActiveInHierarchy() || destroyed_) {
    Log::Error("Coroutine couldn't be started because the game object '" + Name() + "' is inactive!");
    return {};
  }
  return RoutineHandle(Engine::Current().StartRoutine(this, std::move(routine)));
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() { Engine::Current().StopRoutines(this); }

void Component::SkipHook(ComponentList hook) {
  hooks_ &= ~(1u << ListIndex(hook));
  Engine::Current().UnregisterHook(this, hook);
}

void Component::RunAwake() {
  if (awoken_ || destroyed_) return;
  // Set before the hook, so that a nested call from inside Awake returns at once.
  awoken_ = true;
  Guarded(*this, "Awake", [&] { Awake(); });
}

void Component::RunEnable() {
  if (enabledState_ || destroyed_ || !enabled_ || !gameObject_->ActiveInHierarchy()) return;
  enabledState_ = true;
  Engine::Current().RegisterEnabled(this);
  // If the component is disabled before its Start, RunStart returns early and leaves started_
  // false, so the next enable queues it again.
  if (!started_) Engine::Current().QueueStart(this);
  Guarded(*this, "OnEnable", [&] { OnEnable(); });
}

void Component::RunDisable() {
  if (!enabledState_) return;
  enabledState_ = false;
  Engine::Current().UnregisterEnabled(this);
  Guarded(*this, "OnDisable", [&] { OnDisable(); });
}

void Component::RunStart() {
  if (started_ || destroyed_ || !enabledState_) return;
  started_ = true;
  Guarded(*this, "Start", [&] { Start(); });
}

void Component::RunDestroy() {
  if (destroyed_) return;
  RunDisable();
  // Stopped after OnDisable, so routines started by that hook end too. Once destroyed_ is set
  // below, StartRoutine refuses new ones from OnDestroy.
  Engine::Current().StopRoutines(this);
  destroyed_ = true;
  if (awoken_) Guarded(*this, "OnDestroy", [&] { OnDestroy(); });
}

}  // namespace kiln

/*
 * Runs each emitter as a small state machine that Update drives through Step. Step ages and
 * removes particles, then emits new ones, then checks whether the system has finished. Stopping
 * only ends emission, so playing_ stays true until a later Step finds no particles left and raises
 * OnStopped.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace kiln {

template <class F>
void ParticleSystem::ForChildren(bool withChildren, F&& f) {
  if (!withChildren) return;
  std::vector<ParticleSystem*> systems;
  // The systems are gathered into one flat list, so the callbacks pass false rather than walk the
  // children again.
  for (auto& child : GetGameObject().Children()) child->AppendComponentsInChildren(systems, true);
  for (ParticleSystem* ps : systems)
    if (ps != this) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
  // The timeline restarts only if the system was idle or had ceased emitting; a paused one resumes
  // where it was.
  if (!playing_ || !emitting_) time_ = 0, emitCarry_ = 0;
  playing_ = emitting_ = true;
  paused_ = stopped_ = false;
  reportStop_ = true;
  ForChildren(withChildren, [](ParticleSystem& p) { p.Play(false); });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  emitting_ = false;
  paused_ = false;
  if (playing_) stopped_ = true;
  if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
  ForChildren(withChildren, [behavior](ParticleSystem& p) { p.Stop(false, behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
  if (playing_) paused_ = true;
  ForChildren(withChildren, [](ParticleSystem& p) { p.Pause(false); });
}

void ParticleSystem::Clear(bool withChildren) {
  particles_.clear();
  ForChildren(withChildren, [](ParticleSystem& p) { p.Clear(false); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) particles_.push_back({0, main.startLifetime, main.startColor});
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
  if (restart) {
    particles_.clear();
    time_ = emitCarry_ = 0;
    playing_ = emitting_ = true;
  }
  // Stays paused afterwards, so Update leaves the simulated state alone until Play or Stop clears
  // the flag.
  paused_ = true;
  Step(t);
  ForChildren(withChildren, [t, restart](ParticleSystem& p) { p.Simulate(t, false, restart); });
}

std::vector<Color> ParticleSystem::ParticleColors() const {
  std::vector<Color> out;
  for (auto& p : particles_) out.push_back(p.color);
  return out;
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake && !started_) Play(false);
  started_ = true;
}

void ParticleSystem::Update() {
  if (paused_ || !playing_) return;
  float dt = main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  Step(dt * main.simulationSpeed);
}

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  // Ageing comes before emission, so particles born in this step start at age 0.
  for (auto& p : particles_) p.age += dt;
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    float active = dt;
    if (!main.loop && time_ + dt >= main.duration) {
      // Only the time left before the end emits: at 4.75 of 5 seconds, a step of 0.5 counts as
      // 0.25.
      active = std::max(0.0f, main.duration - time_);
      emitting_ = false;
    }
    time_ += dt;
    if (main.loop && main.duration > 0) while (time_ >= main.duration) time_ -= main.duration;
    if (emission.enabled && emission.rateOverTime > 0) {
      // The fraction carries over: 10 per second at 0.016 s adds 0.16 a step, so the seventh step
      // emits one.
      emitCarry_ += emission.rateOverTime * active;
      int n = static_cast<int>(emitCarry_);
      emitCarry_ -= static_cast<float>(n);
      Emit(n);
    }
  }
  if (!emitting_ && particles_.empty()) {
    playing_ = false;
    if (reportStop_) {
      // Cleared before raising, so a handler that calls Play can arm the next report.
      reportStop_ = false;
      OnStopped.Raise();
    }
  }
}

}  // namespace kiln

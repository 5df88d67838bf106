#pragma once
// A particle emitter, headless: particles are counted and aged, not drawn. Playing
// emits `rateOverTime` particles per second (plus bursts via Emit) for `duration`
// seconds, again and again when looping; each lives `startLifetime` seconds. Stop
// ends emission and, by default, lets live particles fade out (IsAlive until the
// last has died); StopEmittingAndClear drops them. Children play and stop with it
// unless told otherwise. Timed by the scaled frame time times `simulationSpeed`.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace kiln {

class ParticleSystem : public Component {
 public:
  enum class StopBehavior { StopEmittingAndClear, StopEmitting };

  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float simulationSpeed = 1;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
  } main;
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
  } emission;

  // Where the renderer draws the particles: its sorting layer and order in it.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Raised once when a played system has stopped and its last particle died.
  Event<> OnStopped;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  // Runs the system forward by t seconds at once.
  void Simulate(float t, bool withChildren = true, bool restart = true);

  bool IsPlaying() const { return playing_ && !paused_ && !stopped_; }
  bool IsEmitting() const { return playing_ && !paused_ && emitting_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && particles_.empty(); }
  bool IsAlive() const { return IsEmitting() || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  float PlaybackTime() const { return time_; }
  // The colour each live particle was born with.
  std::vector<Color> ParticleColors() const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Particle {
    float age = 0;
    float lifetime = 0;
    Color color;
  };
  template <class F>
  void ForChildren(bool withChildren, F&& f);
  void Step(float dt);

  std::vector<Particle> particles_;
  bool playing_ = false, paused_ = false, stopped_ = false, emitting_ = false, started_ = false, reportStop_ = false;
  float time_ = 0, emitCarry_ = 0;
};

}  // namespace kiln

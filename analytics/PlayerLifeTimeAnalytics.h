#pragma once
// Counts the player's foreground time and sessions, placed in the game scene.
//
// A session begins when the component starts and whenever the game comes back from a
// pause longer than newSessionDelaySec; it counts once it has lasted
// minSessionDurationSec of foreground time. Every syncDataDelaySec the total
// lifetime and the average session length are reported. The counts, the total and
// the last pause time are stored, each write saved at once.
#include "engine/Component.h"

namespace Corvane::Modules::Analytics {

class PlayerLifeTimeAnalytics : public kiln::Component {
 public:
  static constexpr int kDefaultMinSessionDurationSec = 60;
  static constexpr int kDefaultNewSessionDelaySec = 60;
  static constexpr int kDefaultSyncDataDelaySec = 30;

  // Scene-assigned.
  int minSessionDurationSec = kDefaultMinSessionDurationSec;
  int newSessionDelaySec = kDefaultNewSessionDelaySec;
  int syncDataDelaySec = kDefaultSyncDataDelaySec;

  // A new session: not counted yet, both timers at 0; the day's session attributes.
  void ResetCurrentSession();
  // Counts the current session.
  void SaveNewSession();
  // Adds the whole seconds to the total and reports it with the average.
  void SyncData(float seconds);
  void Pause();
  void Resume();
  bool IsCurrentSessionSaved() const { return isCurrentSessionSaved_; }

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool paused_ = false;
  float syncDataTimer_ = 0;
  float currentSessionTimer_ = 0;
  bool isCurrentSessionSaved_ = false;
};

}  // namespace Corvane::Modules::Analytics

#pragma once
// An operation that finishes over frames (scene loads, web requests). Routines can
// wait for one; callers may poll it or subscribe to its completion.
#include "engine/Event.h"

namespace kiln {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool IsDone() const { return done_; }
  float Progress() const { return progress_; }
  // For scene loads: while false, loading stops at progress 0.9 and the scene
  // waits to be activated.
  bool AllowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

  Event<AsyncOperation&> OnCompleted;

  void SetProgress(float p) { progress_ = p; }
  void Finish() {
    if (done_) return;
    progress_ = 1.0f;
    done_ = true;
    OnCompleted.Raise(*this);
  }

 private:
  bool done_ = false;
  float progress_ = 0.0f;
  bool allowSceneActivation_ = true;
};

}  // namespace kiln

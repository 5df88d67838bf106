#pragma once
// Runs the layout: first every element's horizontal input, children before their
// parents, then every controller's horizontal placement, parents before children
// (self-fitting controllers before groups on the same object); then the same for the
// vertical axis. Rebuilds asked for during a frame run together at its end (the
// render phase); ForceRebuildLayoutImmediate runs one at once.
#include "engine/Component.h"

namespace kiln {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Queues the controller's rect for the end-of-frame pass.
  static void MarkLayoutForRebuild(Component* controller);
  // Enabled layout controllers are watched for size and child changes.
  static void Track(Component* controller);
  static void Untrack(Component* controller);
  // Runs the queued and changed rebuilds now (the frame's end does this).
  static void RunPending();
};

}  // namespace kiln

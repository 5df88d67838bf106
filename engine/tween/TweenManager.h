#pragma once
// The tweens of one engine: the root tweens in creation order, moved once per frame
// in the engine's Tweens phase, and every control call on a root. Made lazily for the
// current engine; a new engine gets a new manager, so no tween outlives its engine.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/tween/RootRecord.h"
#include "engine/tween/TweenNode.h"

namespace kiln {
class Engine;
}

namespace kiln::detail {

class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager of the current engine, made on first use.
  static TweenManager& Current();

  // Takes a new root tween; it is first moved by the next update. Every tween made comes
  // here, most of them to leave again at once for a sequence (RootLeft): inline, so the
  // handing over costs no call.
  [[gnu::always_inline]] void Register(NodeRef<TweenNode> node) {
    node->recordSlot = static_cast<int>(roots_.size());
    roots_.push_back(std::move(node));
    // A copy of a blank record: a record made in place is cleared with a string store,
    // whose start-up costs more than the copy of its two lines.
    records_.push_back(kBlankRecord);
    records_.back().next = static_cast<unsigned>(roots_.size());  // none yet: the first frame takes the general course
  }
  // One frame: every playing root in creation order, by the scaled or unscaled delta.
  void Update(float scaledDelta, float unscaledDelta);

  // Control of root tweens (calls on a nested tween are ignored with a log line).
  void Play(TweenNode& n);
  void Pause(TweenNode& n);
  void PlayForward(TweenNode& n);
  void PlayBackwards(TweenNode& n);
  void Restart(TweenNode& n);
  void Goto(TweenNode& n, double position, bool andPlay);
  void Complete(TweenNode& n, bool withCallbacks);
  void Kill(TweenNode& n, bool complete, bool withCallbacks);
  void KillAll();

  // The active roots that match, as they stand now, leaving out the roots whose own
  // update or completion is running (a tween's callback never stops the tween itself
  // through a bulk call).
  std::vector<NodeRef<TweenNode>> Matching(const std::function<bool(const TweenNode&)>& match) const;

  // The fast path: a root that runs quietly (see RootRecord.h) is moved from its record,
  // with the same sums the general course makes, so the frames are the same with it and
  // without it. On by default; off, every frame takes the general course (the
  // differential tests compare the two).
  void SetFastPath(bool on);
  bool FastPath() const { return fastPath_; }

  // False once the engine has gone: its tweens are dead to their handles.
  bool EngineAlive() const { return hook_.Active(); }
  void SetCapacity(size_t tweeners, size_t sequences);
  size_t ActiveRoots() const;
  // The count of tweens and sequences alive, against the capacity: a node leaves it when
  // it is killed or destroyed, whichever comes first.
  void NodeCreated(TweenNode::Kind kind) {
    if (kind == TweenNode::Kind::Callback) return;
    const int i = kind == TweenNode::Kind::Sequence ? 1 : 0;
    if (++live_[i] > capacity_[i] && !warned_[i]) WarnCapacity(i);
  }
  void NodeGone(TweenNode::Kind kind) {
    if (kind != TweenNode::Kind::Callback) --live_[kind == TweenNode::Kind::Sequence ? 1 : 0];
  }
  // A root has gone into a sequence: it leaves the list of roots at a later compaction,
  // or at once when it is the newest root and no update is about to reach it (a tween
  // made and put straight into a sequence, the usual way to build one), so that it
  // costs the frames and the compaction nothing.
  void RootLeft(TweenNode& n) {
    const int slot = n.recordSlot;
    const size_t last = roots_.size() - 1;
    if (slot >= 0 && static_cast<size_t>(slot) == last && roots_[last].get() == &n &&
        (!updating_ || last >= updateEnd_)) {
      // The caller holds the node (its sequence takes it), so this is not its last owner.
      n.recordSlot = -1;
      roots_.pop_back();
      records_.pop_back();
      return;
    }
    Gone(n);
  }
  // Something about `n` is about to change (a setting, a control call, its layout, a
  // kill): the record of its root is dropped, and taken again after the root's next
  // frame. A root with no record (a new one, the usual case for a setting) has nothing
  // to drop.
  void Changed(TweenNode& n) {
    const int slot = n.Root()->recordSlot;
    if (slot >= 0 && records_[static_cast<size_t>(slot)].mode != RootRecord::Mode::None)
      Drop(records_[static_cast<size_t>(slot)]);
  }
  // While a root is moved from its record, the record holds the local times of the root
  // and of what is inside it; this writes them into the nodes, for anything that reads
  // them (every handle does this first).
  void Sync(TweenNode& n) {
    const int slot = n.Root()->recordSlot;
    if (slot >= 0 && records_[static_cast<size_t>(slot)].mode != RootRecord::Mode::None)
      WriteBack(records_[static_cast<size_t>(slot)]);
  }

 private:
  void Advance(TweenNode& n, double dt);
  // The frame of root i by the general course; true when the root was moved and its
  // record is to be taken.
  bool Step(size_t i, float scaledDelta, float unscaledDelta);
  // The first frame of root i, not started yet, moved by `dt`: its start, as the general
  // course makes it, then the record, and the rest of the frame from the record when it
  // is a quiet one. False, with nothing touched, when the root takes the general course.
  bool StartRecorded(size_t i, TweenNode& n, double dt);
  // The frame of root i from its record alone; false, with nothing touched, when the
  // frame is not a quiet one. A quiet frame leaves stepping_ on the root; `outer` is
  // what the rest of the frame puts back.
  bool StepRecorded(size_t i, const double (&deltas)[2], TweenNode* outer);
  bool StepRecordedTweener(size_t i, double dt, TweenNode* outer);
  bool StepRecordedSequence(size_t i, double dt, TweenNode* outer);
  // A sequence's frame past its quiet stretch that only reaches the callbacks ending it;
  // false, with nothing touched, for any other. `local`, `to` and `cur` are the frame's
  // end and its start on the timeline, as StepRecordedSequence has them.
  bool CrossRecordedSequence(size_t i, double local, double to, double cur, TweenNode* outer);
  // The same for a frame that reaches the sequence's end, where everything left in it lies
  // (endsAtEnd): the sequence is driven to its end as the general course drives it.
  bool EndRecordedSequence(size_t i, double local, double to, double cur, TweenNode* outer);
  // One drive of a recorded sequence's elements to timeline position q; `quiet` stays
  // true while its record stands.
  void DriveRecorded(size_t i, SequenceNode& s, double q, Pass& pass, bool& quiet);
  // One recorded element's share of such a drive while the record stands: nothing, or its
  // first-loop write. False when it needs the general course: the record is dropped then,
  // and `quiet` is false.
  bool DriveQuietly(size_t i, RootRecord::Child& c, double q, Pass& pass, bool& quiet);
  // Its first-loop write at local time `cl`, within its quiet stretch; true.
  bool WriteQuietly(size_t i, RootRecord::Child& c, double cl, Pass& pass, bool& quiet);
  // The end of a recorded sequence's frame once its record has gone, as GoTo and Advance
  // end it: OnUpdate unless the root was stopped, what follows the step, a new record.
  void EndSequenceFrame(size_t i, SequenceNode& s, double local, const Pass& pass, TweenNode* outer);
  // Takes the record of root i as the root stands now.
  void Record(size_t i);
  // Writes the times a record holds into the nodes; Drop then drops the record.
  void WriteBack(const RootRecord& r);
  void Drop(RootRecord& r);
  bool RecordChildren(RootRecord& r, SequenceNode& s);
  // What follows a frame of a root: it stops at its start when running backwards, and
  // completes when it has reached its end. `epoch` is the root's epoch before the frame.
  void AfterStep(TweenNode& n, unsigned epoch);
  // Drops the places of the roots that were killed or put into a sequence, with their
  // records, and lets go of the nodes still held there.
  void Compact();
  // Lets go of the node of root i, killed or put into a sequence; its place stays, empty,
  // until the compaction drops it. The update does this right after a frame that took the
  // general course or ended a sequence, the frames where roots end: the lines the frame
  // read are near, and the block is soon taken by the next tween made, rather than at the
  // compaction, when both have gone cold. Nothing the update goes on to do holds the node.
  void Release(size_t i, TweenNode* outer);
  // Root `n` leaves the list of roots at the next compaction. A node that never was in
  // the list (a sequence's callback) leaves no place behind, so it is not counted: the
  // count decides when the list is compacted.
  void Gone(TweenNode& n) {
    if (n.recordSlot < 0) return;
    ++rootsGone_;
    records_[static_cast<size_t>(n.recordSlot)].gone = true;
  }
  void Finish(TweenNode& n);
  // `announced`: OnKill fires (every kill but the quiet one of a destroyed target).
  void DoKill(TweenNode& n, bool announced);
  void Resume(TweenNode& n);
  bool RefuseNested(const TweenNode& n, const char* operation) const;
  // The one warning when the count of tweens (0) or sequences (1) first passes the capacity.
  void WarnCapacity(int i);

  // The one manager there is, while there is only one (Current's usual answer).
  static inline TweenManager* only_ = nullptr;
  static inline const RootRecord kBlankRecord{};
  Engine* engine_;
  Subscription hook_;
  std::vector<NodeRef<TweenNode>> roots_;
  std::vector<RootRecord> records_;              // one per root, in the same order
  std::vector<RootRecord::Child> childRecords_;  // the elements of recorded sequences
  std::vector<RootRecord::Child> spareChildRecords_;  // the compaction's buffer, kept for the next one
  std::vector<TweenNode*> busy_;
  TweenNode* stepping_ = nullptr;  // the root the update is moving, left out of bulk calls as busy_ are
  size_t capacity_[2] = {200, 50};
  size_t live_[2] = {0, 0};
  bool warned_[2] = {false, false};
  bool shuttingDown_ = false;
  bool updating_ = false;
  size_t updateEnd_ = 0;  // while updating: the roots past this were made by the update and wait for the next
  size_t rootsGone_ = 0;  // roots killed or put into a sequence since the last compaction
  unsigned firstRoot_ = 0;  // the first root the update visits (see RootRecord::next)
  bool fastPath_ = true;
  unsigned long long updateSerial_ = 0;
};

// The node behind a handle while it is alive: null once it is killed or its engine has
// gone. Inline, for the builder calls that each start with it.
inline NodeRef<TweenNode> LiveNodeOf(const NodeWeak<TweenNode>& handle) {
  NodeRef<TweenNode> n = handle.lock();
  if (n && (n->killed || !n->manager->EngineAlive())) n.reset();
  return n;
}

}  // namespace kiln::detail

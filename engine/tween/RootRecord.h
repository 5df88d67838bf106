#pragma once
// Internals of the tweening library: what the manager's frame needs of one root, kept
// in a contiguous array beside the list of roots, so that the frame of a quietly
// running root reads one record instead of following pointers through its nodes.
//
// A record is a copy. It is valid only while nothing has changed the root or anything
// inside it since it was taken: every handle setter, control call, layout change and
// kill goes through TweenManager::Changed, which drops the record of the root
// concerned, and the manager takes it again after the next frame that moved the root by
// the general course. The times a quiet frame moves (the local times of the root and of
// its elements, a sequence's last known timeline position) are kept in the record only;
// every handle, and the manager before it works on the nodes, writes them back first
// (TweenManager::Sync and Drop).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/tween/Ease.h"

namespace kiln::detail {

class TweenNode;
template <class T>
class LerpDriver;

struct alignas(64) RootRecord {
  // What a quiet frame can do with the root.
  enum class Mode : unsigned char {
    None,      // nothing: the root takes the general course
    Tweener,   // a started float tween running forwards inside its first loop
    Sequence,  // a started one-loop sequence of float tweens and callbacks
  };

  // One element of a Sequence root, in the sequence's order.
  struct Child {
    TweenNode* node = nullptr;
    LerpDriver<float>* lerp = nullptr;  // null for a callback
    double u = 0;                       // the child's local time
    double start = 0;                   // its place in the sequence
    double total = 0;
    double delay = 0;
    double perDuration = 0;  // the inverse of its duration (see FirstLoopProgress)
    // Moved to a local time t >= u, the tween takes a first-loop write for every t below
    // this (see HoldingBound in TweenManager.cpp), and a drive to t from its place takes
    // it to t itself, short of its end; 0 while it is not started and past its delay.
    double quietBefore = 0;
    Ease ease = Ease::Linear;
    bool hasTarget = false;
  };

  // What every quiet frame reads comes first, in the record's first 64 bytes; the
  // rest only sequences read.
  TweenNode* node = nullptr;
  LerpDriver<float>* lerp = nullptr;  // Tweener; for a Sequence its first element's, fetched early
  double u = 0;
  double delay = 0;
  // Sequence: its duration; Tweener: the inverse of its duration (see FirstLoopProgress),
  // all its quiet frame asks of it.
  union {
    double duration = 0;
    double perDuration;
  };
  union {
    // Tweener: moved to a local time t >= u, the root's frame is the quiet one for every
    // t below this.
    double quietBefore = 0;
    // Sequence: its second element's driver (null when it has none), fetched early like
    // the first, from this line: a lone tween's frame never reads the record's second.
    LerpDriver<float>* secondLerp;
  };
  unsigned epoch = 0;
  Ease ease = Ease::Linear;
  Mode mode = Mode::None;
  bool ignoreTimeScale = false;
  bool hasTarget = false;
  // Sequence: every element's next event lies on the sequence's end, so the frame that
  // reaches the end meets nothing on the way; and the same once the callbacks at crossQ
  // are passed.
  bool endsAtEnd = false;
  bool endsAtEndPastCross = false;
  // The root has been killed or put into a sequence: the next compaction drops it. Kept
  // here so that the compaction reads the records alone, not every root's node, and in
  // the first 64 bytes, so that the update passes over such a root reading one line.
  bool gone = false;
  // The next root the update visits. Roots found gone are linked past, so that later
  // frames no longer meet them; until the compaction drops them they would otherwise
  // cost every frame a test whose outcome, scattered through the list, the processor
  // cannot foresee. Always a later place (or the end of the list): a root made later
  // takes a higher place, and the compaction links every root to the one after it.
  unsigned next = 0;
  double total = 0;
  // Sequence: where the stretch of its timeline known to hold nothing begins, the
  // frame ends (past the delay) that stay inside it and short of the end, below
  // quietToBefore, and the timeline position of local time knownU.
  double quietFrom = 0;
  double quietToBefore = 0;
  double knownU = 0;
  double knownQ = 0;
  // Sequence: where only callbacks sit at the end of the quiet stretch, their place on the
  // timeline (crossQ, kForever when the stretch ends otherwise), so that the frame that
  // reaches them is taken from the record too, as far as the stretch after them: the
  // same bound as quietToBefore for that stretch (quietPastCross).
  double crossQ = kNoCrossing;
  double quietPastCross = 0;
  // Sequence: the records of its elements that take part in a quiet frame, childCount of
  // them from childFirst in the manager's array of child records, which keeps childSlots
  // places there for the sequence (0, the blank first child record, while it has none).
  int childFirst = 0;
  unsigned short childCount = 0;
  unsigned short childSlots = 0;
  // The second line the frame fetches ahead of a root: a sequence's second driver, or null.
  // Masked by the kind rather than chosen by a branch, which lone tweens and sequences
  // mixed in no order would make the processor mispredict.
  [[gnu::always_inline]] const void* SecondFetch() const {
    std::uintptr_t bits;
    std::memcpy(&bits, &secondLerp, sizeof bits);
    return reinterpret_cast<const void*>(bits & (std::uintptr_t{0} - (mode == Mode::Sequence)));
  }
  static constexpr double kNoCrossing = std::numeric_limits<double>::infinity();
  static constexpr std::size_t kMostChildren = std::numeric_limits<unsigned short>::max();
};
// What every quiet frame reads stays in the record's first line.
static_assert(offsetof(RootRecord, total) == 64);

}  // namespace kiln::detail

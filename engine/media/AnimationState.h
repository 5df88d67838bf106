#pragma once
// The tracks of a skeletal animation. Each track plays one entry at a time and keeps
// a queue of entries to follow. Advanced by Update with the frame's time:
//   Start     when an entry becomes current (at once for SetAnimation);
//   Event     when the play time passes a custom event's time (each loop);
//   Complete  each time the entry reaches the end of its animation (every loop);
//   End       when the entry stops being current (replaced, cleared).
// Each entry raises its own events, then the state's, for every subscriber of
// either. A non-looping entry with nothing queued stays current on its last frame.
// Handlers may set or clear animations while being told.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/media/SkeletonDataAsset.h"

namespace kiln {

class TrackEntry {
 public:
  const std::string& AnimationName() const { return animation_->name; }
  float AnimationDuration() const { return animation_->duration; }
  int TrackIndex() const { return track_; }
  bool loop = false;
  float timeScale = 1;
  // Seconds the entry waits after becoming due (queued entries: after the previous
  // entry's start) before it starts.
  float delay = 0;
  float TrackTime() const { return trackTime_; }
  bool IsComplete() const { return trackTime_ >= animation_->duration; }

  Event<TrackEntry&> Start;
  Event<TrackEntry&> End;
  Event<TrackEntry&> Complete;
  Event<TrackEntry&, const SkeletonEventData&> OnEvent;

 private:
  friend class AnimationState;
  const SkeletonAnimationData* animation_ = nullptr;
  int track_ = 0;
  float trackTime_ = 0;
  bool ended_ = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
 public:
  AnimationState() = default;
  explicit AnimationState(SkeletonDataAssetPtr data) : data_(std::move(data)) {}

  const SkeletonDataAssetPtr& Data() const { return data_; }
  void SetData(SkeletonDataAssetPtr data) { data_ = std::move(data); }
  float timeScale = 1;

  // Null, with an error log, for an animation the data does not have.
  TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
  // Queues after what the track plays; with a delay of 0 or less it starts that many
  // seconds before the previous entry's end (0: right at the end).
  TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay);
  TrackEntryPtr GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();
  // Drops every subscriber of the state's own events.
  void ClearListeners();

  void Update(float dt);

  Event<TrackEntry&> Start;
  Event<TrackEntry&> End;
  Event<TrackEntry&> Complete;
  Event<TrackEntry&, const SkeletonEventData&> OnEvent;

 private:
  struct Track {
    TrackEntryPtr current;
    std::deque<TrackEntryPtr> queue;
  };
  TrackEntryPtr MakeEntry(int track, const std::string& name, bool loop);
  Track& TrackAt(int track);
  void Begin(const TrackEntryPtr& e);
  void Finish(const TrackEntryPtr& e);
  void Advance(int track, float dt);

  SkeletonDataAssetPtr data_;
  std::vector<Track> tracks_;
};

}  // namespace kiln

/*
 * Plays named animations on numbered tracks and tells listeners as entries start, pass events,
 * complete and end. SetAnimation and AddAnimation create the entries, and Update steps each track
 * through Advance, which moves a queued entry up once its delay has passed. Handlers run in the
 * middle of these methods and may change the tracks, so a track is settled before a notice goes
 * out and looked up again afterwards.
 */
#include "engine/media/AnimationState.h"

#include <cmath>

#include "engine/Log.h"

namespace kiln {

// Needs a track of 0 or more, which MakeEntry has checked for its callers. Growing can move the
// tracks in memory, so a Track reference must not be used after handlers have run.
AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[static_cast<size_t>(track)];
}

TrackEntryPtr AnimationState::MakeEntry(int track, const std::string& name, bool loop) {
  const SkeletonAnimationData* anim = data_ ? data_->FindAnimation(name) : nullptr;
  if (!anim || track < 0) {
    Log::Error("[Skeleton] animation not found: '" + name + "' in '" + (data_ ? data_->Name() : "") + "'");
    return nullptr;
  }
  auto e = std::make_shared<TrackEntry>();
  e->animation_ = anim;
  e->track_ = track;
  e->loop = loop;
  return e;
}

void AnimationState::Begin(const TrackEntryPtr& e) {
  e->Start.Raise(*e);
  Start.Raise(*e);
}

void AnimationState::Finish(const TrackEntryPtr& e) {
  if (e->ended_) return;
  // Set before raising, so End goes out once per entry even if a handler leads back here.
  e->ended_ = true;
  e->End.Raise(*e);
  End.Raise(*e);
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  TrackEntryPtr e = MakeEntry(track, name, loop);
  if (!e) return nullptr;
  Track& t = TrackAt(track);
  // The new entry is in place and the queue empty before End is raised, so handlers see the new
  // entry and what they queue is kept.
  TrackEntryPtr old = std::move(t.current);
  t.queue.clear();
  t.current = e;
  if (old) Finish(old);
  Begin(e);
  return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  TrackEntryPtr e = MakeEntry(track, name, loop);
  if (!e) return nullptr;
  Track& t = TrackAt(track);
  const TrackEntryPtr& last = !t.queue.empty() ? t.queue.back() : t.current;
  if (!last) {
    e->delay = delay > 0 ? delay : 0;
    if (e->delay == 0) {
      t.current = e;
      Begin(e);
    } else {
      t.queue.push_back(e);
    }
    return e;
  }
  // Stored as time from the previous entry's start. After a 2 s animation, -0.5 becomes 1.5, 0
  // becomes 2 and -3 is held at 0. A looping entry counts as one pass.
  e->delay = delay <= 0 ? std::max(0.0f, last->AnimationDuration() + delay) : delay;
  t.queue.push_back(e);
  return e;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
  return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[static_cast<size_t>(track)].current : nullptr;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  Track& t = tracks_[static_cast<size_t>(track)];
  // Emptied before End is raised, so an animation set by an End handler stays.
  TrackEntryPtr old = std::move(t.current);
  t.current.reset();
  t.queue.clear();
  if (old) Finish(old);
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

void AnimationState::ClearListeners() {
  Start.Clear();
  End.Clear();
  Complete.Clear();
  OnEvent.Clear();
}

void AnimationState::Update(float dt) {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) Advance(i, dt * timeScale);
}

void AnimationState::Advance(int track, float dt) {
  // A queued entry waiting with an empty track counts its delay on its own.
  {
    Track& t = tracks_[static_cast<size_t>(track)];
    if (!t.current && !t.queue.empty()) {
      TrackEntryPtr next = t.queue.front();
      next->trackTime_ -= dt;  // counts down from 0: the time waited, negated
      if (-next->trackTime_ < next->delay) return;
      // The new entry plays the time left over: a delay of 0.5 and two steps of 0.3 leave 0.1.
      float over = -next->trackTime_ - next->delay;
      next->trackTime_ = 0;
      t.queue.pop_front();
      t.current = next;
      Begin(next);
      dt = over;
    }
  }
  TrackEntryPtr e = tracks_[static_cast<size_t>(track)].current;
  if (!e) return;
  float step = dt * e->timeScale;
  float before = e->trackTime_;
  float after = before + step;
  float duration = e->AnimationDuration();

  // Next entry due within this step: the current one runs up to the switch only.
  TrackEntryPtr next;
  {
    Track& t = tracks_[static_cast<size_t>(track)];
    if (!t.queue.empty() && after >= t.queue.front()->delay) next = t.queue.front();
  }
  // From 0.9 to 1.2 with a delay of 1, the entry stops at 1. The max keeps time from running back
  // when the delay already lies behind.
  float until = next ? std::max(before, next->delay) : after;
  e->trackTime_ = until;

  if (duration > 0) {
    // Walk the loops the step passes through, raising events and completions in order.
    long long firstLoop = static_cast<long long>(std::floor(before / duration));
    long long lastLoop = static_cast<long long>(std::floor(until / duration));
    // A non-looping entry has only loop 0, so once its time has reached the end, later steps raise
    // nothing.
    if (!e->loop) lastLoop = std::min<long long>(lastLoop, 0);
    for (long long loop = firstLoop; loop <= lastLoop && e.get() == GetCurrent(track).get(); ++loop) {
      float base = static_cast<float>(loop) * duration;
      for (auto& ev : e->animation_->events) {
        float at = base + ev.time;
        // Events include the step's start and completions its end, so neighbouring steps do not
        // raise one twice. At duration 1, a looping step from 0.9 to 2.1 completes at 1 and at 2.
        if (at >= before && at < until && (e->loop || at <= duration)) {
          e->OnEvent.Raise(*e, ev);
          OnEvent.Raise(*e, ev);
        }
      }
      float end = base + duration;
      if (end > before && end <= until) {
        e->Complete.Raise(*e);
        Complete.Raise(*e);
      }
    }
  } else if (before == 0 && until >= 0 && !e->ended_) {
    // A zero-length animation completes on its first update.
    if (step > 0 || next) {
      e->Complete.Raise(*e);
      Complete.Raise(*e);
    }
  }

  // A handler may have changed the track meanwhile.
  Track& t = tracks_[static_cast<size_t>(track)];
  if (next && t.current == e && !t.queue.empty() && t.queue.front() == next) {
    t.queue.pop_front();
    t.current = next;
    Finish(e);
    Begin(next);
    float rest = after - until;
    next->trackTime_ = 0;
    // The rest is in this entry's time; dividing by its scale undoes that before the next entry
    // applies its own. At scale 2, 0.2 becomes 0.1.
    if (rest > 0) Advance(track, rest / (e->timeScale != 0 ? e->timeScale : 1));
  }
}

}  // namespace kiln

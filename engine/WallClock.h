#pragma once
// The wall clock and time zone the engine reads dates from. Tests bind a
// ManualWallClock so that "now" and the zone offset are theirs to set.
#include "engine/DateTime.h"
#include "engine/TimeSpan.h"

namespace kiln {

class WallClock {
 public:
  virtual ~WallClock() = default;
  // The current instant, kind Utc.
  virtual DateTime UtcNow() const = 0;
  // Local time minus UTC at the given UTC instant (daylight saving included).
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;

  // The bound clock, a SystemWallClock unless a test bound another.
  static const WallClock& Current();
  // Does not take ownership: the clock must outlive its binding. nullptr restores the
  // device clock.
  static void Bind(const WallClock* clock);
};

// The device clock and the system's time zone.
class SystemWallClock final : public WallClock {
 public:
  DateTime UtcNow() const override;
  TimeSpan UtcOffset(DateTime utc) const override;
};

// A clock that moves only when told to, with a fixed zone offset.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(DateTime utcNow = DateTime(2024, 1, 1, DateTimeKind::Utc),
                           TimeSpan offset = TimeSpan());

  DateTime UtcNow() const override { return now_; }
  TimeSpan UtcOffset(DateTime) const override { return offset_; }

  // Takes the ticks as UTC whatever the date's kind.
  void SetUtcNow(DateTime utc) { now_ = DateTime(utc.Ticks(), DateTimeKind::Utc); }
  void Advance(TimeSpan span) { now_ = now_.Add(span); }
  void SetUtcOffset(TimeSpan offset) { offset_ = offset; }

 private:
  DateTime now_;
  TimeSpan offset_;
};

}  // namespace kiln

#pragma once

namespace engine {

// A calendar date and wall-clock time in the device's time zone; month 1..12, hour 0..23.
struct LocalDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The device's date and time, as opposed to the game's clocks in Time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
};

// The operating system's clock in the local time zone.
class SystemClock final : public Clock {
 public:
  LocalDateTime Now() const override;
};

}  // namespace engine

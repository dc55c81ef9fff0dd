#pragma once
#include <optional>

// The computer's time zone.
class TimeZone {
 public:
  virtual ~TimeZone() = default;
  // Minutes with UTC = local time + bias, daylight saving included; nullopt when the
  // system cannot tell.
  virtual std::optional<int> activeBiasMinutes() const = 0;
};

#pragma once
#include <optional>

#include "ports/time_zone.h"

// The C library's view of the local time zone at this moment.
class SystemTimeZone : public TimeZone {
 public:
  std::optional<int> activeBiasMinutes() const override;
};

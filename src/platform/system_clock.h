/*
 * Reads the computer's clock as local wall time and as days.
 */
#pragma once
#include "model/clock.h"

// The computer's clock.
class SystemClock : public Clock {
 public:
  LocalTime now() const override;
  double nowDays() const override;
};

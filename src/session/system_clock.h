/*
 * Clock implementation backed by the operating system's time functions.
 */
#pragma once
#include "ports/clock.h"

// The computer's clock.
class SystemClock : public Clock {
 public:
  LocalTime now() const override;
  double nowDays() const override;
};

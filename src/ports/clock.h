#pragma once
#include "model/short_date.h"

// Local wall-clock time of the computer.
struct LocalTime {
  Date date;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() const = 0;
  // The same moment in days, for measuring elapsed time (backup every 0.001 day).
  virtual double nowDays() const = 0;
};

/*
 * Reads the computer's clock in two forms: broken-down local time, and a fractional count of days
 * since the epoch.
 */
#include "session/system_clock.h"

#include <chrono>
#include <ctime>

#include "model/operating_system.h"

LocalTime SystemClock::now() const {
  const std::tm tm = os::local_time(std::time(nullptr));
  // std::tm counts years from 1900 and months from 0.
  return LocalTime{Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, tm.tm_hour, tm.tm_min,
                   tm.tm_sec};
}

double SystemClock::nowDays() const {
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return static_cast<double>(ms) / 86400000.0;
}

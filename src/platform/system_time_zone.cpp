#include <ctime>

#include "platform/system_time_zone.h"

std::optional<int> SystemTimeZone::activeBiasMinutes() const {
  std::time_t t = std::time(nullptr);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return std::nullopt;
  // tm_gmtoff is seconds east of UTC; the bias counts the other way.
  return static_cast<int>(-(tm.tm_gmtoff / 60));
}

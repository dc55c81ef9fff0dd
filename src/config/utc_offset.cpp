#include "config/utc_offset.h"

#include "platform/time_zone.h"

int utc_offset_hours(int bias_minutes) { return bias_minutes / 60; }

int Decalage_UTC(const TimeZone& zone) {
  std::optional<int> bias = zone.activeBiasMinutes();
  return bias ? utc_offset_hours(*bias) : 0;
}

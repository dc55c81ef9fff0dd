/*
 * Turns the zone's bias into minutes, zero when it is unreadable, and then into the start window's
 * text.
 */
#include "config/utc_offset.h"

#include <cstdlib>

#include "model/text_util.h"
#include "ports/time_zone.h"

int Decalage_UTC(const TimeZone& zone) { return zone.activeBiasMinutes().value_or(0); }

std::string utc_offset_text(int minutes) {
  const int size = std::abs(minutes);
  std::string text = (minutes < 0 ? "-" : "") + std::to_string(size / 60);
  // For -330 this gives "-5" and then ":30".
  if (size % 60 != 0) text += ":" + text::pad2(size % 60);
  return text;
}

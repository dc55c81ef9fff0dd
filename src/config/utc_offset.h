#pragma once
#include <string>

class TimeZone;

// Minutes to add to local time to obtain UTC (the zone's bias, UTC = local + bias): -60 in
// UTC+1, -330 in UTC+5:30, 210 in UTC-3:30; 0 when the time zone cannot be read.
int Decalage_UTC(const TimeZone& zone);
// The offset as the start window shows it: signed whole hours ("-1", "0", "5"), with the
// minutes after a colon in the zones that have them ("-5:30", "3:30").
std::string utc_offset_text(int minutes);

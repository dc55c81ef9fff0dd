#pragma once

class TimeZone;

// Whole hours of a time-zone bias in minutes (UTC = local + bias), truncated toward
// zero: -60 gives -1, -330 (UTC+5:30) gives -5; the minutes beyond whole hours drop.
int utc_offset_hours(int bias_minutes);
// Hours to add to local time to obtain UTC; 0 when the time zone cannot be read.
int Decalage_UTC(const TimeZone& zone);

#pragma once
#include <optional>
#include <string>

#include "export/contact_moment.h"

class ContestCalendar;
class QsoTable;
struct Session;

// The rate the operator sees during the night: the logged contacts (rows above the entry
// row) of the last 10 and 60 minutes up to a moment, each as contacts per hour.
struct LiveRate {
  ContactMoment at;
  int rate_10min = 0;
  int rate_60min = 0;
  int minutes_since_last = 0;
};

// The rate at `now`; without it (deferred entry), at the last logged contact's time. A
// contact counts when now - window < t <= now. The log is read from its end, in the time
// order that entry keeps, and no further than the first contact an hour older. nullopt
// when no logged contact has a date and a time.
std::optional<LiveRate> live_rate(const QsoTable& g, const ContestCalendar& calendar,
                                  std::optional<ContactMoment> now);

// The status line's rate text in the interface language: at the clock's UTC time in
// real-time entry, at the last typed time in deferred entry; empty with no dated contact.
std::string live_rate_line(const Session& s);

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The rate line of a window that shows it at every key and every clock tick: counted again
// only when the logged contacts changed (the caller's version of them, which must change
// with any row above the entry row and with the table's shape), the minute of the clock,
// the entry mode or the contest dates; the text follows the language at every call.
// A count reads again only the rows changed since the last one (the table's Rate marks,
// which this line alone follows): a completed contact costs one row, not the whole log.
class LiveRateLine {
 public:
  std::string text(const Session& s, std::uint64_t contacts_version);
  // How many times the rate was counted: once per change, not once per call.
  int counts() const { return counts_; }

 private:
  std::optional<LiveRate> countRows(const Session& s, std::optional<ContactMoment> now);

  std::vector<long long> minutes_;  // each logged row's minute count, as last read
  bool counted_ = false;
  std::uint64_t version_ = 0;
  std::optional<long long> minute_;  // of the clock, in real-time entry
  std::string dates_;  // contest_dates_text of the last count
  std::optional<LiveRate> rate_;
  int counts_ = 0;
};

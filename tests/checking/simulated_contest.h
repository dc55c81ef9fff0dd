#pragma once
// A whole contest simulated on one clock: stations of several categories work each other
// over two nights, each keeping its own log, which the program's own Cabrillo export writes.
// The plan is made first, so that a test can inject errors into it and know what a checker
// must find.
#include <string>
#include <vector>

#include "checking/check_results.h"
#include "model/short_date.h"

struct Session;

struct ContestShape {
  int stations = 60;
  int minutes_per_night = 180;  // from 18:00 UTC, at most 360
  int per_minute = 1;           // contacts a station makes in a minute at most
  int pair_percent = 55;        // chance that two stations work each other on a night
  // Stations beyond the others that send no log and call the senders (a busy contest's
  // casual callers), each sender working this many of them a night.
  int callers = 0;
  int callers_per_night = 0;
  // Contacts a listener (category E) hears a night, of as many stations; without listeners
  // no station is of category E.
  int heard_per_night = 25;
  bool listeners = true;
  unsigned seed = 160;
};

// A contact as one station logs it.
struct LoggedContact {
  int night = 0;   // 0 or 1
  int minute = 0;  // of the night, on this station's clock
  std::string call;
  Exchange copied;
};

// The category of the listeners, who log what they hear and are logged by no one.
inline constexpr int kListener = 4;

// The file a station sends: this program's Cabrillo or ADIF export (the layouts to the
// letter: band 160z, name and "club nr" in ten columns), the same Cabrillo lines from
// another logger (read without this program's columns), another logger's ADIF (ASCII, the
// name in NAME and the club and number in COMMENT), or an ADIF that keeps the name alone.
enum class LogForm { OwnCabrillo, OwnAdif, OtherCabrillo, OtherAdif, NameOnlyAdif };

struct StationPlan {
  std::string call;
  LogForm form = LogForm::OwnCabrillo;
  Exchange sends;         // name, club, number
  int category = 0;       // 0 to 4: A to E (kListener)
  bool sends_log = true;
  std::vector<LoggedContact> log;
};

struct ContestPlan {
  Date first_day{2026, 12, 5};
  std::vector<StationPlan> stations;
  int index_of(const std::string& call) const;
};

ContestPlan plan_contest(const ContestShape& shape);

// The contact of a station's log with a call on a night; nullptr when none.
LoggedContact* find_contact(ContestPlan& plan, int station, const std::string& call, int night);

// What the operator's program shows for a log: its score, and its text report.
struct ProgramScore {
  LogScore score;
  std::string text_report;
};

// A station's contacts typed into the program's table in the order of its clock, each club
// through the club check, and counted (Recompte). s holds the reference lists.
void type_contest_log(Session& s, const ContestPlan& plan, const StationPlan& station);

// Each station that sends a log: typed as above and written into folder in its form (CALL.log
// or CALL.adi). Returns the program's figures per station (empty for
// those that send none).
std::vector<ProgramScore> write_contest_logs(const ContestPlan& plan, Session& s,
                                             const std::string& folder, bool with_reports);

// The minute of a night's minute from 00:00 UTC of its day (the nights start at 18:00 UTC);
// 1440 and beyond is on the next day.
int minute_of_day(int night_minute);

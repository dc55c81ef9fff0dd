/*
 * Builds a seeded two-night contest plan and writes each sending station's log as the program
 * would. plan_contest draws the stations, then for each night lays pair contacts, contacts with
 * callers and what each listener hears; every worked contact is in both logs with the exchange the
 * other sends. type_contest_log lays one station's contacts into the session's table and counts
 * them, and write_contest_logs does this for each sender, keeping the figures and writing the
 * file. All random choices come from one Dice in a fixed order, so one shape always gives one
 * plan.
 */
#include "checking/simulated_contest.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "export/adif.h"
#include "export/cabrillo.h"
#include "export/text_report.h"
#include "import/contact_row.h"
#include "logging/score.h"
#include "model/contest_calendar.h"
#include "session/log_model.h"
#include "session/country_lookup.h"
#include "session/session.h"
#include "model/text_util.h"
#include "shell/start_window_logic.h"

namespace {

const char* const kPrefixes[] = {"F5", "F6", "DL1", "G3", "W1", "4X4", "F8", "DL2"};
const char* const kNames[] = {"JEAN", "PIERRE", "JOHN", "HANS", "MARIE", "PETER", "ANNA", "PAUL"};
const char* const kClubs[] = {"ABC", "EA-QRP", "LONGCLUB10", "DUPEX", "KOVA", "REF"};

// Numbers from the generator's raw output, the same on every platform.
struct Dice {
  std::mt19937 engine;
  explicit Dice(unsigned seed) : engine(seed) {}
  int below(int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); }
};

// Prefixes come in turn, then two letters counting i / 8. For example, i = 9 gives prefix F6 and
// rest 1, so "F6AB". From 8*26*26 on, a third letter keeps calls distinct.
std::string call_of(int i) {
  const int prefix = i % 8, rest = i / 8;
  std::string call = kPrefixes[prefix];
  call += static_cast<char>('A' + rest / 26 % 26);
  call += static_cast<char>('A' + rest % 26);
  if (i >= 8 * 26 * 26) call += static_cast<char>('A' + i / (8 * 26 * 26) % 26);
  return call;
}

StationPlan station(int i, Dice& dice) {
  StationPlan st;
  st.call = call_of(i);
  st.category = i % 5;
  const bool member = st.category != 3;  // D: not a member
  // Club and number are drawn only for members, so a non-member shifts every later draw. The
  // braced list draws name, then club, then number.
  st.sends = {kNames[dice.below(8)], member ? kClubs[dice.below(6)] : "NM",
              member ? std::to_string(1 + dice.below(900)) : ""};
  return st;
}

// The two stations' entries of one contact; one of them may write the minute after.
void log_contact(ContestPlan& plan, int a, int b, int night, int minute, Dice& dice) {
  // late is -1, 0 or 1. Only b's entry moves, clamped at minute 0.
  const int late = dice.below(3) - 1;
  StationPlan& sa = plan.stations[static_cast<std::size_t>(a)];
  StationPlan& sb = plan.stations[static_cast<std::size_t>(b)];
  sa.log.push_back({night, minute, sb.call, sb.sends});
  sb.log.push_back({night, std::max(0, minute + late), sa.call, sa.sends});
}

// A listener hears contacts of the night, each station once (a second would be a repeat).
void hear_night(ContestPlan& plan, int l, int night, const ContestShape& shape, Dice& dice) {
  std::vector<bool> heard(static_cast<std::size_t>(shape.stations));
  // A draw that hits a listener, an already heard station or one silent tonight is still spent, so
  // a listener may hear fewer than heard_per_night.
  for (int k = 0; k < shape.heard_per_night; ++k) {
    const int a = dice.below(shape.stations);
    const StationPlan& st = plan.stations[static_cast<std::size_t>(a)];
    if (st.category == kListener || heard[static_cast<std::size_t>(a)]) continue;
    std::vector<int> tonight;
    for (const LoggedContact& c : st.log)
      if (c.night == night) tonight.push_back(c.minute);
    if (tonight.empty()) continue;
    heard[static_cast<std::size_t>(a)] = true;
    const int minute = tonight[static_cast<std::size_t>(dice.below(static_cast<int>(tonight.size())))];
    plan.stations[static_cast<std::size_t>(l)].log.push_back({night, minute + dice.below(2), st.call, st.sends});
  }
}

std::string ascii(std::string text) {
  // Only these two bytes are replaced, each by 'E'.
  for (char& c : text)
    if (c == '\xC9' || c == '\xE9') c = 'E';
  return text;
}

std::string adif_field(const std::string& name, const std::string& value) {
  return "<" + name + ":" + std::to_string(value.size()) + ">" + value + " ";
}

// Another logger's ADIF of the typed log.
void write_other_adif(const Session& s, bool name_only, std::ostream& out) {
  out << "Exported by another logger\r\n" << adif_field("STATION_CALLSIGN", s.station.indicatif) << "<EOH>\r\n";
  const QsoTable& g = s.Grille;
  for (int r = 1; r < g.lastRow(); ++r) {
    const std::string& day = g.cell(QsoTable::Day, r);
    std::string time = g.cell(QsoTable::Time, r);
    // "HH:MM" as typed becomes "HHMM", and the date cell's day, month and year are reordered into
    // YYYYMMDD.
    time.erase(2, 1);
    out << adif_field("CALL", g.cell(QsoTable::Call, r))
        << adif_field("QSO_DATE", day.substr(6, 4) + day.substr(3, 2) + day.substr(0, 2))
        << adif_field("TIME_ON", time) << adif_field("BAND", "160M") << adif_field("MODE", "CW")
        << adif_field("NAME", ascii(g.cell(QsoTable::Name, r)));
    if (!name_only) {
      std::string club = g.cell(QsoTable::Club, r);
      // COMMENT holds "club nr", or the club alone when there is no number.
      std::erase(club, '*');
      const std::string& nr = g.cell(QsoTable::ClubNr, r);
      out << adif_field("COMMENT", nr.empty() ? club : club + " " + nr);
    }
    out << "<EOR>\r\n";
  }
}

void write_log(const Session& s, LogForm form, const std::string& stem) {
  const bool adif = form == LogForm::OwnAdif || form == LogForm::OtherAdif || form == LogForm::NameOnlyAdif;
  std::ofstream out(stem + (adif ? ".adi" : ".log"), std::ios::binary);
  if (form == LogForm::OwnAdif) return write_adif(s, out);
  if (adif) return write_other_adif(s, form == LogForm::NameOnlyAdif, out);
  if (form == LogForm::OwnCabrillo) return write_cabrillo(s, out);
  std::ostringstream own;
  write_cabrillo(s, own);
  std::string text = own.str();
  const std::string created = "CREATED-BY: KOVA_160Z";
  out << text.replace(text.find(created), created.size(), "CREATED-BY: AnotherLogger");
}

}  // namespace

int ContestPlan::index_of(const std::string& call) const {
  for (std::size_t i = 0; i < stations.size(); ++i)
    if (stations[i].call == call) return static_cast<int>(i);
  return -1;
}

// Night minute 0 is 18:00 (1080). Night minute 360 gives 1440, which is 00:00 of the next day.
int minute_of_day(int night_minute) { return 18 * 60 + night_minute; }

ContestPlan plan_contest(const ContestShape& shape) {
  ContestPlan plan;
  Dice dice(shape.seed);
  for (int i = 0; i < shape.stations + shape.callers; ++i) {
    plan.stations.push_back(station(i, dice));
    // Only the first shape.stations send logs; the callers after them are worked but send none.
    // Without listeners, a category-E station becomes A.
    plan.stations.back().sends_log = i < shape.stations;
    if (!shape.listeners && plan.stations.back().category == kListener) plan.stations.back().category = 0;
  }
  for (int night = 0; night < 2; ++night) {
    // A station makes at most per_minute contacts a minute.
    std::vector<std::vector<int>> busy(plan.stations.size(),
                                       std::vector<int>(static_cast<std::size_t>(shape.minutes_per_night)));
    auto schedule = [&](int a, int b) {
      for (int tries = 0; tries < 12; ++tries) {
        // Minutes are drawn below minutes_per_night - 1, so with late at most +1 the partner's
        // minute stays inside the night. If all 12 tries land on busy minutes, the pair is not
        // worked that night.
        const int m = dice.below(shape.minutes_per_night - 1);
        int& ba = busy[static_cast<std::size_t>(a)][static_cast<std::size_t>(m)];
        int& bb = busy[static_cast<std::size_t>(b)][static_cast<std::size_t>(m)];
        if (ba >= shape.per_minute || bb >= shape.per_minute) continue;
        ++ba;
        ++bb;
        log_contact(plan, a, b, night, m, dice);
        return;
      }
    };
    const auto listener = [&](int i) {
      return shape.listeners && plan.stations[static_cast<std::size_t>(i)].category == kListener;
    };
    for (int a = 0; a < shape.stations; ++a)
      for (int b = a + 1; b < shape.stations; ++b)
        if (dice.below(100) < shape.pair_percent && !listener(a) && !listener(b)) schedule(a, b);
    for (int a = 0; a < shape.stations && shape.callers > 0; ++a)
      for (int k = 0; k < shape.callers_per_night && !listener(a); ++k)
        schedule(a, shape.stations + (a * 7 + k) % shape.callers);
    for (int l = 0; l < shape.stations; ++l)
      if (listener(l)) hear_night(plan, l, night, shape, dice);
  }
  return plan;
}

LoggedContact* find_contact(ContestPlan& plan, int station, const std::string& call, int night) {
  // Returns the first match. The pointer points into the station's log vector, so adding to that
  // log invalidates it.
  for (LoggedContact& c : plan.stations[static_cast<std::size_t>(station)].log)
    if (c.call == call && c.night == night) return &c;
  return nullptr;
}

void type_contest_log(Session& s, const ContestPlan& plan, const StationPlan& st) {
  s.station.indicatif = st.call;
  s.station.nom = st.sends.name;
  s.station.club = st.sends.club;
  s.station.nr_club = st.sends.nr;
  s.station.classe = kCategories[st.category];
  s.start.Classe_items.assign(std::begin(kCategories), std::end(kCategories));
  s.start.Classe_index = st.category;
  s.station.dxcc = Cherche_DXCC(s, st.call);
  s.station.continent = Continent_DXCC(s, s.station.dxcc);
  set_contest_dates(s.log, plan.first_day);
  std::vector<LoggedContact> log = st.log;
  // stable_sort keeps the logging order of contacts made at the same minute.
  std::stable_sort(log.begin(), log.end(), [](const LoggedContact& a, const LoggedContact& b) {
    return std::pair(a.night, a.minute) < std::pair(b.night, b.minute);
  });
  QsoTable& g = s.Grille;
  reset_log(s);
  g.writeHeaders();
  const int n = static_cast<int>(log.size());
  // Rows 1 to n take the contacts; row n+1 is left empty but numbered.
  g.setRowCount(n + 2);
  for (int r = 1; r <= n; ++r) {
    const LoggedContact& c = log[static_cast<std::size_t>(r - 1)];
    // A night's minute past 24:00 is on the next day.
    const int minute = minute_of_day(c.minute) % 1440;
    const int day = c.night + minute_of_day(c.minute) / 1440;
    g.setCell(QsoTable::Day, r, format_short_date(add_days(plan.first_day, day)));
    g.setCell(QsoTable::Time, r, text::pad2(minute / 60) + ":" + text::pad2(minute % 60));
    g.setCell(QsoTable::QsoNr, r, std::to_string(r));
    g.setCell(QsoTable::Call, r, c.call);
    g.setCell(QsoTable::Rst, r, "599");
    g.setCell(QsoTable::Name, r, c.copied.name);
    g.setCell(QsoTable::Club, r, c.copied.club);
    g.setCell(QsoTable::ClubNr, r, c.copied.nr);
  }
  g.clearRow(n + 1);
  g.setCell(QsoTable::QsoNr, n + 1, std::to_string(n + 1));
  // Each club typed goes through the club check: one missing from the club list is marked.
  check_laid_clubs(s);
  Recompte(s);
}

std::vector<ProgramScore> write_contest_logs(const ContestPlan& plan, Session& s,
                                             const std::string& folder, bool with_reports) {
  std::vector<ProgramScore> scores(plan.stations.size());
  for (std::size_t i = 0; i < plan.stations.size(); ++i) {
    const StationPlan& st = plan.stations[i];
    if (!st.sends_log) continue;
    type_contest_log(s, plan, st);
    LogScore& score = scores[i].score;
    score.valid = s.log.Qso_valides;
    score.points = s.log.Total_pts;
    score.multipliers = s.log.Total_multis;
    // qsos is the planned contact count, while valid, points and multipliers come from the
    // program's own count. The score multiplies the last two with saturation.
    score.score = saturating_mul(s.log.Total_pts, s.log.Total_multis);
    score.qsos = static_cast<int>(st.log.size());
    if (with_reports) {
      std::ostringstream report;
      write_text_report(s, report);
      scores[i].text_report = report.str();
    }
    write_log(s, st.form, folder + "/" + st.call);
  }
  return scores;
}

// Whichever way a log comes into the program, it is counted the same: the station's own
// country is the one of the file's station, whatever station was loaded before, and the
// work file written by OK holds what was counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>


#include "export/text_report.h"
#include "logging/score.h"
#include "session/club_lists.h"
#include "session/session.h"
#include "model/text_file.h"
#include "session/work_file.h"
#include "ports/drives.h"
#include "ports/time_zone.h"
#include "shell/log_import.h"
#include "shell/quiet_session.h"
#include "shell/start_window_logic.h"
#include "shell/statistics_file.h"
#include "shell/work_file_load.h"
#include "support/session_test.h"
#include "support/system_traits.h"

namespace {

class Utc : public TimeZone {
 public:
  std::optional<int> activeBiasMinutes() const override { return 0; }
};

class NoDrive : public DriveSource {
 public:
  std::vector<std::string> roots() const override { return {}; }
  DriveType type(const std::string&) const override { return DriveType::Fixed; }
};

struct Count {
  long long points = 0;
  long long multipliers = 0;
  long long score = 0;
  friend bool operator==(const Count&, const Count&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Count& c) {
    return out << c.points << " pts x " << c.multipliers << " = " << c.score;
  }
};

Count count_of(const Session& s) {
  return {s.log.Total_pts, s.log.Total_multis, saturating_mul(s.log.Total_pts, s.log.Total_multis)};
}

// One contact of the logs: day, time, call, name, club, club number.
struct Line {
  const char *day, *time, *call, *name, *club, *nr;
};

// Contacts from France (1 point for a French station, 5 for an American one), Germany (2
// or 5), the USA (5 or 1), an official station (10) and England (2 or 5), a duplicate, and
// clubs ABC (twice on day 1, once on day 2) and DEF: 3 multipliers for both stations.
const std::vector<Line> kLines = {
    {"05/12/2026", "20:01", "F5AAA", "AL", "ABC", "1"},
    {"05/12/2026", "20:02", "DL1ABC", "BO", "DEF", "2"},
    {"05/12/2026", "20:03", "W1XYZ", "CY", "ABC", "3"},
    {"05/12/2026", "20:04", "F5OFF", "DI", "NM", ""},
    {"05/12/2026", "20:05", "F5AAA", "AL", "ABC", "1"},
    {"06/12/2026", "06:10", "G3XXX", "ED", "ABC", "5"},
};

struct LogStation {
  const char* call;
  Count expected;
};
const LogStation kFrench{"F6ABC", {1 + 2 + 5 + 10 + 2, 3, 20 * 3}};
const LogStation kAmerican{"W1ST", {5 + 5 + 1 + 10 + 5, 3, 26 * 3}};

struct ScoreRoadsTest : SessionTest {
  Utc zone;
  NoDrive drives;

  void SetUp() override {
    // A program folder of its own: the small country file, its lists and languages.
    std::filesystem::copy_file(KOVA_TEST_DATA_DIR "/cty_small.dat", dir.file("CTY.DAT"));
    text_file::write_or_throw(dir.file("KOVA_CLUBS.TXT"), "ABC\r\nDEF\r\n");
    text_file::write_or_throw(dir.file("KOVA_OFF_STN.txt"), "F5OFF\r\n");
    std::filesystem::create_directory(dir.file("Langues"));
    std::filesystem::copy(KOVA_SOURCE_DIR "/data/Langues", dir.file("Langues"),
                          std::filesystem::copy_options::recursive);
    for (const LogStation* st : {&kFrench, &kAmerican}) {
      write_work_file(*st);
      write_cabrillo(*st);
    }
  }

  // A session as the program starts it, its reference files read.
  std::unique_ptr<Session> started() {
    auto t = std::make_unique<Session>(clock);
    start_window_create(*t, dir.path(), zone, drives);
    std::string error;
    EXPECT_TRUE(load_references_quietly(*t, dir.path(), error)) << error;
    return t;
  }

  std::string original(const LogStation& st) const { return dir.file(std::string(st.call) + ".160"); }
  std::string cabrillo(const LogStation& st) const { return dir.file(std::string(st.call) + ".LOG"); }

  // The station's work file as another program run left it: every contact with 5 points
  // and no mark, which no count of the file gives.
  void write_work_file(const LogStation& st) {
    Session w(clock);
    w.station.indicatif = st.call;
    w.station.nom = "NOM";
    w.station.prenom = "PRENOM";
    w.log.Date_jour1 = "05/12/2026";
    w.log.Date_jour2 = "06/12/2026";
    QsoTable& g = w.Grille;
    g.setRowCount(static_cast<int>(kLines.size()) + 2);
    g.writeHeaders();
    int r = 0;
    for (const Line& l : kLines) {
      ++r;
      for (auto [col, value] : {std::pair{QsoTable::Day, l.day}, {QsoTable::Time, l.time},
                                {QsoTable::Call, l.call}, {QsoTable::Rst, "599"},
                                {QsoTable::Name, l.name}, {QsoTable::Club, l.club},
                                {QsoTable::ClubNr, l.nr}, {QsoTable::Pts, "5"}})
        g.setCell(col, r, value);
      g.setCell(QsoTable::QsoNr, r, std::to_string(r));
    }
    g.setCell(QsoTable::QsoNr, r + 1, std::to_string(r + 1));
    text_file::write_or_throw(original(st), work_file_text(w));
  }

  // The same contacts in a Cabrillo log of another program.
  void write_cabrillo(const LogStation& st) const {
    std::string log = "START-OF-LOG: 3.0\r\nCALLSIGN: " + std::string(st.call) + "\r\n";
    for (const Line& l : kLines) {
      const std::string day = l.day;
      const std::string time = l.time;
      log += "QSO: 1832 CW " + day.substr(6, 4) + "-" + day.substr(3, 2) + "-" + day.substr(0, 2) +
             " " + time.substr(0, 2) + time.substr(3, 2) + " " + st.call + " 599 " + l.call +
             " 599 " + l.name + " " + l.club + " " + l.nr + "\r\n";
    }
    text_file::write_or_throw(cabrillo(st), log + "END-OF-LOG:\r\n");
  }
};

// A road into the program: it brings a station's log into the session and gives the count
// the program then shows (or prints). Roads that press OK leave the written file at path.
struct Road {
  const char* name;
  std::function<Count(ScoreRoadsTest&, Session&, ScriptedView&, const LogStation&,
                      const std::string& path)>
      run;
  bool writes;  // OK writes the work file at path
};

Count pressed_ok(Session& s, ScriptedView& view) {
  BitBtn_OKClick(s, view);
  return count_of(s);
}

const Road kRoads[] = {
    {"start window load, then OK",
     [](ScoreRoadsTest&, Session& s, ScriptedView& view, const LogStation&, const std::string& path) {
       SpeedButton_fichier_chargerClick(s, view, path);
       return pressed_ok(s, view);
     },
     true},
    {"welcome back, then OK",
     [](ScoreRoadsTest&, Session& s, ScriptedView& view, const LogStation&, const std::string& path) {
       s.files.Dernier_fichier = path;
       EXPECT_TRUE(Rouvre_dernier_fichier(s, view));
       return pressed_ok(s, view);
     },
     true},
    {"File > Open in the log window",
     [](ScoreRoadsTest&, Session& s, ScriptedView& view, const LogStation&, const std::string& path) {
       open_work_file(s, view, path);
       return count_of(s);
     },
     false},
    {"--stats",
     [](ScoreRoadsTest& t, Session& s, ScriptedView&, const LogStation&, const std::string& path) {
       const WorkFileStatistics read = statistics_of_work_file(s, t.dir.path(), path);
       EXPECT_EQ(read.error, "");
       return Count{read.stats.points, read.stats.multipliers, read.stats.score};
     },
     false},
    {"--import",
     [](ScoreRoadsTest& t, Session& s, ScriptedView& view, const LogStation& st, const std::string& path) {
       std::filesystem::remove(path);
       EXPECT_TRUE(Commande_import(s, view, t.cabrillo(st), path).written);
       return count_of(s);
     },
     false},
    {"import in a window",
     [](ScoreRoadsTest& t, Session& s, ScriptedView& view, const LogStation& st, const std::string& path) {
       std::filesystem::remove(path);
       EXPECT_TRUE(Importer_journal(s, view, t.cabrillo(st), path));
       return count_of(s);
     },
     false},
};

// The text report's summary line: contacts, points, multipliers and score.
std::string report_summary(const Session& s) {
  std::ostringstream out;
  write_text_report(s, out);
  const std::string report = out.str();
  const std::size_t head = report.find("QSO Valides");
  const std::size_t line = report.find("\r\n", report.find("\r\n", head) + 2) + 2;
  return report.substr(line, report.find("\r\n", line) - line);
}

TEST_F(ScoreRoadsTest, EveryRoadCountsTheFileAloneAndOkWritesWhatItCounted) {
  // The reference: the file counted in a session that held nothing before.
  for (const LogStation* st : {&kFrench, &kAmerican}) {
    std::unique_ptr<Session> fresh = started();
    EXPECT_EQ(statistics_of_work_file(*fresh, dir.path(), original(*st)).stats.score,
              st->expected.score)
        << st->call;
  }
  std::string written_by_ok;
  int copy = 0;
  for (bool reversed : {false, true}) {
    std::vector<const Road*> order;
    for (const Road& road : kRoads) order.push_back(&road);
    if (reversed) std::reverse(order.begin(), order.end());
    // One run of the program: each road loads another station's log first, then the one
    // checked, and the next road follows in the same session.
    std::unique_ptr<Session> s = started();
    ScriptedView v;
    for (const Road* road : order) {
      for (const LogStation* st : {&kAmerican, &kFrench}) {
        SCOPED_TRACE(std::string(road->name) + ", " + st->call + (reversed ? ", reversed" : ""));
        const std::string path = dir.file("copy" + std::to_string(++copy) + ".160");
        std::filesystem::copy_file(original(*st), path);
        EXPECT_EQ(road->run(*this, *s, v, *st, path), st->expected);
        if (s->files.Chemin_fichier == path) {
          // The exports total what the road counted.
          const Count c = st->expected;
          const std::string summary = report_summary(*s);
          EXPECT_NE(summary.find(" " + std::to_string(c.points) + " "), std::string::npos) << summary;
          EXPECT_NE(summary.find(" - " + std::to_string(c.score) + " -"), std::string::npos)
              << summary;
        }
        if (!road->writes) continue;
        // The file OK wrote holds the points and marks counted: its cells add up to the
        // count without counting it again, and every OK writes the same file.
        Session read(clock);
        CollectedMessages quiet;
        Charge_fichier(read, quiet, path);
        sum_score(read);
        EXPECT_EQ(count_of(read), st->expected);
        if (st == &kFrench) {
          const std::string bytes = text_file::read_all(path);
          if (written_by_ok.empty()) written_by_ok = bytes;
          EXPECT_EQ(bytes, written_by_ok);
        }
      }
    }
  }
  EXPECT_FALSE(written_by_ok.empty());
}

// The count of the file that OK writes, read back without counting it again.
Count written_count(const FakeClock& clock, const std::string& path) {
  Session read(clock);
  CollectedMessages quiet;
  Charge_fichier(read, quiet, path);
  sum_score(read);
  return count_of(read);
}

// Between the welcome back and OK the operator may change what the log is counted with:
// OK counts and writes the log with the station as it then stands, not as it was loaded.
TEST_F(ScoreRoadsTest, OkCountsWhatChangedSinceTheLoad) {
  const struct Case {
    const char* name;
    std::function<void(Session&, ScriptedView&)> change;
    Count expected;
  } cases[] = {
      {"nothing", [](Session&, ScriptedView&) {}, kFrench.expected},
      {"the club and category",
       [](Session& s, ScriptedView&) {
         ClubChange(s, "DEF");
         ClubExit(s);
         ClasseClick(s, 3);
         ClasseExit(s);
       },
       kFrench.expected},
      {"the call, of another country",
       [](Session& s, ScriptedView& v) {
         edit_change(s, v, StartEdit::call, "W1ST");
         edit_exit(s, StartEdit::call);
       },
       kAmerican.expected},
      // The continent stays Europe: France, Germany and England score 2, the USA 1.
      {"the entity picked by hand",
       [](Session& s, ScriptedView&) {
         const auto& items = s.start.ComboBox_DXCC_items;
         ComboBox_DXCCChange(s, static_cast<int>(std::find(items.begin(), items.end(), "K") -
                                                 items.begin()));
       },
       {2 + 2 + 1 + 10 + 2, 3, 17 * 3}},
      // A list update landing meanwhile: W1XYZ official, F5OFF only French.
      {"the official stations",
       [](Session& s, ScriptedView&) { Charge_officiels(s, "W1XYZ\r\n"); },
       {1 + 2 + 10 + 1 + 2, 3, 16 * 3}},
  };
  int copy = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Session> s = started();
    ScriptedView v;
    const std::string path = dir.file("copy" + std::to_string(++copy) + ".160");
    std::filesystem::copy_file(original(kFrench), path);
    s->files.Dernier_fichier = path;
    ASSERT_TRUE(Rouvre_dernier_fichier(*s, v));
    EXPECT_EQ(count_of(*s), kFrench.expected);
    c.change(*s, v);
    ASSERT_TRUE(BitBtn_OKClick(*s, v));
    EXPECT_EQ(count_of(*s), c.expected);
    EXPECT_EQ(written_count(clock, path), c.expected);
  }
}

// OK writes the work file only when its bytes change: not when the log was loaded as the
// last OK wrote it, but as soon as a station field differs.
TEST_F(ScoreRoadsTest, OkRewritesTheWorkFileOnlyWhenItsBytesChange) {
  const std::string path = dir.file("copy.160");
  std::filesystem::copy_file(original(kFrench), path);
  auto welcome_back_and_ok = [&](const std::function<void(Session&)>& change) {
    std::unique_ptr<Session> s = started();
    ScriptedView v;
    s->files.Dernier_fichier = path;
    ASSERT_TRUE(Rouvre_dernier_fichier(*s, v));
    change(*s);
    ASSERT_TRUE(BitBtn_OKClick(*s, v));
    EXPECT_TRUE(v.errors.empty());
    EXPECT_FALSE(s->log.Modifie);
  };
  const std::string as_found = text_file::read_all(path);
  welcome_back_and_ok([](Session&) {});  // counted: the points and marks are new
  const std::string counted = text_file::read_all(path);
  EXPECT_NE(counted, as_found);
  const std::string written = file_identity(path);
  ASSERT_FALSE(written.empty());
  welcome_back_and_ok([](Session&) {});
  EXPECT_EQ(file_identity(path), written);
  EXPECT_EQ(text_file::read_all(path), counted);
  welcome_back_and_ok([](Session& s) {
    ClubChange(s, "XYZ");  // a club the list lacks, named nowhere else in the file
    ClubExit(s);
  });
  EXPECT_NE(file_identity(path), written);
  EXPECT_NE(text_file::read_all(path).find("\r\nXYZ\r\n"), std::string::npos);
  EXPECT_EQ(written_count(clock, path), kFrench.expected);
}

}  // namespace

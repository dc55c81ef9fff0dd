// Logs, file names, members lists and output folders from anyone, checked from end to end:
// whatever a folder holds, results.csv reads back as nine fields a line with no cell a
// spreadsheet runs, every station is ranked under a call of its own with a report of its
// own, every file left out is named with its reason, every message has its values, and
// nothing is written outside the output folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "checking/cabrillo_text.h"
#include "checking/committee_run.h"
#include "checking/left_out_text.h"
#include "checking/received_logs.h"
#include "checking/ubn_report.h"
#include "logging/scoring_fixture.h"
#include "model/operating_system.h"
#include "model/text_util.h"
#include "support/system_traits.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// results.csv read back as RFC 4180 with ";" (as a spreadsheet reads it), each record's
// fields; the byte-order mark first.
std::vector<std::vector<std::string>> csv_records(std::string bytes) {
  EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record(1);
  bool quoted = false, was_quoted = false;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char c = bytes[at];
    if (quoted) {
      if (c != '"') record.back() += c;
      else if (at + 1 < bytes.size() && bytes[at + 1] == '"') record.back() += '"', ++at;
      else quoted = false;
    } else if (c == '"') {
      EXPECT_TRUE(record.back().empty() && !was_quoted) << "a quote inside a field";
      quoted = was_quoted = true;
    } else if (c == ';') {
      record.emplace_back();
      was_quoted = false;
    } else if (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
      records.push_back(record);
      record.assign(1, "");
      was_quoted = false;
      ++at;
    } else {
      EXPECT_NE(c, '\n') << "a bare line feed outside quotes";
      record.back() += c;
    }
  }
  EXPECT_FALSE(quoted) << "a quote left open";
  EXPECT_TRUE(record.size() == 1 && record[0].empty()) << "the last line has no CR LF";
  return records;
}

bool is_number(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// What a spreadsheet runs: a cell starting with one of these (after blanks it drops).
bool runs_as_formula(const std::string& cell) {
  const std::size_t first = cell.find_first_not_of(' ');
  return first != std::string::npos && std::string("=+-@\t\r\n").find(cell[first]) != std::string::npos;
}

// Every path under root, folders too.
std::set<std::string> tree(const std::string& root) {
  std::set<std::string> paths;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(os::to_path(root), ec), end; !ec && it != end; it.increment(ec))
    paths.insert(os::from_path(it->path()));
  return paths;
}

const std::string kF5aaa = cabrillo_text("F5AAA", {"2026-12-05 2005 F5AAA 599 JEAN ABC 12 G3BBB 599 JOHN ABC 7"});
const std::string kG3bbb = cabrillo_text("G3BBB", {"2026-12-05 2006 G3BBB 599 JOHN ABC 7 F5AAA 599 JEAN ABC 12"});

// A log of call (none: the file names it) from club, with one contact of F5AAA.
std::string log_of(const std::string& call, const std::string& club = "ABC") {
  std::string text = cabrillo_text(call, {"2026-12-05 2010 " + (call.empty() ? "X" : call) +
                                          " 599 PAUL ABC 3 F5AAA 599 JEAN ABC 12"});
  return text.replace(text.find("CLUB: ABC"), 9, "CLUB: " + club);
}

struct HostileFolderTest : ::testing::Test {
  FakeClock clock;
  Session s{clock};
  TempDir dir;
  void SetUp() override {
    load_scoring_references(s);
    fs::create_directory(dir.file("in"));
    write_file(in("f5aaa.log"), kF5aaa);
    write_file(in("g3bbb.log"), kG3bbb);
  }
  std::string in(const std::string& name) const { return dir.file("in/" + name); }

  // The run, and every check that holds for any folder.
  CommitteeRun run_and_check(const std::string& out) {
    const std::set<std::string> before = tree(dir.path());
    CommitteeRun run;
    EXPECT_NO_THROW(run = run_committee_check(dir.file("in"), out, s));
    EXPECT_FALSE(run.no_log);
    check_outputs(run, out);
    // Nothing new outside OUT.
    for (const std::string& p : tree(dir.path()))
      if (!before.contains(p)) {
        EXPECT_TRUE(p == out || p.starts_with(out + "/")) << p;
      }
    check_every_entry_named(run, out);
    return run;
  }

  void check_outputs(const CommitteeRun& run, const std::string& out) {
    const auto records = csv_records(read_file(out + "/results.csv"));
    ASSERT_EQ(records.size(), run.results.logs.size() + 1);
    std::set<std::string> calls;
    for (std::size_t i = 0; i < records.size(); ++i) {
      ASSERT_EQ(records[i].size(), 9u) << i;
      for (std::size_t f = 0; f < 9; ++f) {
        EXPECT_FALSE(runs_as_formula(records[i][f])) << records[i][f];
        if (i > 0 && f >= 3) {
          EXPECT_TRUE(is_number(records[i][f])) << records[i][f];
        }
      }
      if (i == 0) continue;
      EXPECT_FALSE(text::trim(records[i][1]).empty()) << "a station without a call";
      EXPECT_TRUE(calls.insert(records[i][1]).second) << records[i][1];
    }
    // One report a station, each named after its call alone.
    std::set<std::string> reports;
    for (const LogCheck& l : run.results.logs) {
      const std::string name = ubn_file_name(l.call);
      EXPECT_TRUE(reports.insert(name).second) << name;
      EXPECT_TRUE(text::contains(read_file(out + "/ubn/" + name), l.call)) << name;
    }
    std::size_t written = 0;
    for (const auto& e : fs::directory_iterator(out + "/ubn")) written += e.is_regular_file();
    EXPECT_EQ(written, reports.size());
    const std::string html = read_file(out + "/results.html");
    for (const char* markup : {"<img", "<script"}) EXPECT_FALSE(text::contains(html, markup)) << markup;
  }

  // Each entry of the folder is a log checked, a log set aside for a later one, a file of
  // the committee, an output of this check, or named with a reason whose values are in.
  void check_every_entry_named(const CommitteeRun& run, const std::string& out) {
    std::set<std::string> accounted;
    for (const StationLog& l : run.results.station_logs) accounted.insert(l.file);
    for (const ReplacedLog& x : run.results.replaced) accounted.insert(x.replaced_file);
    for (const UnreadableLog& u : run.results.unreadable) {
      const std::string why = left_out_reason(s.textes, u);
      EXPECT_FALSE(why.empty()) << u.file;
      EXPECT_FALSE(text::contains(why, "%")) << why;
      EXPECT_TRUE(accounted.insert(u.file).second) << u.file;
    }
    for (const auto& e : fs::directory_iterator(os::to_path(dir.file("in")))) {
      const std::string name = os::from_path(e.path().filename());
      const std::string path = os::from_path(e.path());
      if (name == "members.csv" || name == "rules.ini") continue;
      if (path == out || (out == dir.file("in") && (name == "results.csv" || name == "results.html" || name == "ubn")))
        continue;
      EXPECT_TRUE(accounted.contains(path)) << "not named: " << path;
    }
  }
};

const UnreadableLog* left_out(const CommitteeRun& run, const std::string& file) {
  for (const UnreadableLog& u : run.results.unreadable)
    if (u.file == file) return &u;
  return nullptr;
}

TEST_F(HostileFolderTest, ClubsAndNamesFromAnyoneStayTextInEachOutput) {
  const char* const clubs[] = {"\"><img src=x onerror=alert(1)>", "=HYPERLINK(\"http://x\",\"y\")",
                               "+1+1", "-2+3", "@SUM(1+1)", " =1+1", "A;B", "\"QUOTED\"", "TAB\tCLUB"};
  int n = 0;
  for (const char* club : clubs) {
    const std::string call = "F" + std::to_string(++n) + "ZZ";
    write_file(in(call + ".log"), log_of(call, club));
  }
  // A file named like a formula, without a call in its header: refused for its name.
  write_file(in("=1+1.log"), log_of(""));
  const CommitteeRun run = run_and_check(dir.file("out"));
  EXPECT_EQ(run.results.logs.size(), 2u + std::size(clubs));
  const auto records = csv_records(read_file(dir.file("out/results.csv")));
  std::set<std::string> club_cells;
  for (const auto& r : records) club_cells.insert(r[2]);
  for (const char* shown : {"\"><img src=x onerror=alert(1)>", "'=HYPERLINK(\"http://x\",\"y\")", "'+1+1",
                            "'-2+3", "'@SUM(1+1)", "'=1+1", "A;B", "\"QUOTED\""})
    EXPECT_TRUE(club_cells.contains(shown)) << shown;
  EXPECT_TRUE(text::contains(read_file(dir.file("out/results.html")),
                             "&quot;&gt;&lt;img src=x onerror=alert(1)&gt;"));
  const UnreadableLog* formula = left_out(run, in("=1+1.log"));
  ASSERT_NE(formula, nullptr);
  EXPECT_EQ(formula->skip, FileSkip::BadCall);
  EXPECT_EQ(left_out_reason(s.textes, *formula),
            "\xC2\xAB =1+1 \xC2\xBB n'est pas un indicatif : un indicatif n'a que des lettres, des "
            "chiffres et \xC2\xAB / \xC2\xBB");
}

TEST_F(HostileFolderTest, ACallThatIsNoCallRefusesItsLogAloneWithItsReason) {
  const std::string long_name(246, 'K');
  const struct Case {
    std::string file, header_call;
    CallFault fault;
    const char* says;
  } cases[] = {
      {"long_header.log", "F5" + std::string(298, 'W'), CallFault::TooLong, "300 caract\xC3\xA8res, 16 au plus"},
      {long_name + ".log", "", CallFault::TooLong, "246 caract\xC3\xA8res, 16 au plus"},
      {"F5A\nAA.log", "", CallFault::Control, "\xC2\xAB F5A?AA \xC2\xBB n'est pas un indicatif : il contient"},
      {"   .log", "", CallFault::Empty, "ni l'en-t\xC3\xAAte ni le nom du fichier ne donnent d'indicatif"},
      {"blank call.log", "", CallFault::NotCallText, "\xC2\xAB BLANK CALL \xC2\xBB"},
      {"f\xC3\xA9lix.log", "", CallFault::NotCallText, "\xC2\xAB F\xC3\xA9LIX \xC2\xBB"},
  };
  // A Windows file name holds no control character: that log cannot come in there.
  const auto arrives = [](const Case& c) {
    return any_file_name_is_allowed() || c.fault != CallFault::Control;
  };
  for (const Case& c : cases)
    if (arrives(c)) write_file(in(c.file), log_of(c.header_call));
  const CommitteeRun run = run_and_check(dir.file("out"));
  // The two good logs are checked, and every other is refused alone.
  ASSERT_EQ(run.results.logs.size(), 2u);
  for (const Case& c : cases) {
    if (!arrives(c)) continue;
    SCOPED_TRACE(c.file);
    const UnreadableLog* u = left_out(run, in(c.file));
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->skip, FileSkip::BadCall);
    EXPECT_EQ(u->call_fault, c.fault);
    const std::string why = left_out_reason(s.textes, *u);
    EXPECT_TRUE(text::contains(why, c.says)) << why;
    EXPECT_FALSE(text::contains(why, "\n")) << why;
    EXPECT_LE(why.size(), 200u) << why;
  }
}

TEST_F(HostileFolderTest, TwoStationsWhoseCallsLookAlikeGetAReportEach) {
  write_file(in("portable.log"), log_of("F5AAA/P"));
  write_file(in("f5aaa_p.log"), log_of(""));
  write_file(in("f5aaa-p.log"), log_of(""));
  std::vector<const char*> reports = {"F5AAA-P.txt", "F5AAA_5FP.txt", "F5AAA_2DP.txt"};
  // A device's name, which a report cannot take on Windows, where no log can take it either.
  if (any_file_name_is_allowed()) {
    write_file(in("nul.log"), log_of(""));
    reports.push_back("_4EUL.txt");
  }
  const CommitteeRun run = run_and_check(dir.file("out"));
  ASSERT_EQ(run.results.logs.size(), 2 + reports.size());
  for (const char* report : reports)
    EXPECT_TRUE(fs::exists(dir.file("out/ubn/") + report)) << report;
}

TEST_F(HostileFolderTest, EntriesThatAreNoLogAreNamedWithTheirReasonAndNeverOpened) {
  struct Case {
    const char* file;
    FileSkip skip;
  };
  std::vector<Case> cases = {
      {"sub", FileSkip::Folder},
      {".hidden.log", FileSkip::Hidden},
      {"letter.txt", FileSkip::NotALog},
  };
  fs::create_directory(in("sub"));
  write_file(in(".hidden.log"), kF5aaa);
  write_file(in("letter.txt"), "Dear committee\r\n");
  // Pipes, links and devices: a POSIX folder holds them, a Windows folder does not.
  if (folders_hold_pipes_and_links()) {
    ASSERT_TRUE(make_named_pipe(in("pipe.log")));
    fs::create_symlink("loop_b.log", in("loop_a.log"));
    fs::create_symlink("loop_a.log", in("loop_b.log"));
    fs::create_symlink("gone.log", in("dangling.log"));
    fs::create_symlink("/dev/zero", in("zero.log"));
    fs::create_symlink("/dev/urandom", in("random.adi"));
    cases.insert(cases.end(), {
        {"pipe.log", FileSkip::Fifo},           {"loop_a.log", FileSkip::LinkLoop},
        {"loop_b.log", FileSkip::LinkLoop},     {"dangling.log", FileSkip::DanglingLink},
        {"zero.log", FileSkip::Device},         {"random.adi", FileSkip::Device},
    });
  }
  const CommitteeRun run = run_and_check(dir.file("out"));
  for (const Case& c : cases) {
    const UnreadableLog* u = left_out(run, in(c.file));
    ASSERT_NE(u, nullptr) << c.file;
    EXPECT_EQ(u->skip, c.skip) << c.file;
  }
  EXPECT_EQ(run.results.unreadable.size(), cases.size());
}

TEST_F(HostileFolderTest, ResultsWrittenIntoTheLogsFolderAreNotReadAsLogsNextTime) {
  const std::string out = dir.file("in");
  const CommitteeRun first = run_and_check(out);
  const CommitteeRun second = run_and_check(out);
  EXPECT_TRUE(second.results.unreadable.empty());
  EXPECT_EQ(second.results.logs.size(), 2u);
  EXPECT_EQ(read_file(out + "/results.csv"), read_file(out + "/results.csv"));
  // Another output folder: the earlier results are named for what they are.
  const CommitteeRun elsewhere = run_and_check(dir.file("out"));
  for (const char* own : {"results.csv", "results.html", "ubn"}) {
    const UnreadableLog* u = left_out(elsewhere, in(own));
    ASSERT_NE(u, nullptr) << own;
    EXPECT_EQ(u->skip, FileSkip::EarlierResults) << own;
  }
}

TEST_F(HostileFolderTest, AnOutputFolderThatCannotBeMadeIsNamedWithItsReason) {
  write_file(dir.file("a_file"), "x");
  fs::create_directory(dir.file("ubn_file"));
  write_file(dir.file("ubn_file/ubn"), "x");
  fs::create_directory(dir.file("locked"));
  fs::permissions(dir.file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    std::string out, folder, reason;
    bool skip_as_root;  // permissions deny nothing to root, nor on Windows
  };
  const Case cases[] = {
      {dir.file("a_file"), dir.file("a_file"), "", false},
      {dir.file("ubn_file"), dir.file("ubn_file/ubn"), "", false},
      {dir.file("locked/out"), dir.file("locked/out"), "Permission denied", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    if (c.skip_as_root && !read_only_folders_refuse_writes()) continue;
    try {
      run_committee_check(dir.file("in"), c.out, s);
      ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
      const std::string said = s.textes.text(e);
      EXPECT_TRUE(text::contains(said, "impossible de cr\xE9" "er le dossier " + c.folder + " (")) << said;
      EXPECT_FALSE(text::contains(said, "%")) << said;
      EXPECT_NE(e.error_number(), 0);
      EXPECT_TRUE(text::contains(said, c.reason)) << said;
    }
  }
  fs::permissions(dir.file("locked"), fs::perms::owner_all);
}

}  // namespace

/*
 * Checks the text report that Export_TXT writes, and its two building blocks, the column writers
 * and the page header. Each report test fills the fixture's session, exports through exported()
 * and either compares the whole file byte for byte with a stored one or searches it for text.
 * SetUp names the work file before any export because the report's name follows from it: f6xxx.160
 * gives f6xxx.TXT in the same folder.
 */
#include "export/text_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "export_sample.h"
#include "support/session_test.h"
#include "model/io_error.h"

namespace {

using namespace export_sample;

struct TextReportTest : SessionTest {

  void SetUp() override { Nomme_fichier(s.files, dir.file("f6xxx.160")); }

  // Export_TXT totals the score itself: stale totals must not reach the report.
  std::string exported() {
    s.log.Total_pts = s.log.Total_multis = s.log.Qso_valides = 999;
    Export_TXT(s, view);
    // Whatever busy state the export opens on the view must be closed again before it returns.
    EXPECT_EQ(view.busy_depth, 0);
    return read_file(dir.file("f6xxx.TXT"));
  }

  // The report of one contact whose station and cells all hold value: its lines, each free
  // of control characters, with the line ends the report itself writes.
  std::size_t report_lines_of_one_contact(const std::string& value) {
    set_station(s);
    clear_log(s);
    // Every station field takes the value, so it reaches the header as well as the contact line.
    for (std::string* f : {&s.station.nom, &s.station.prenom, &s.station.club, &s.station.rue,
                           &s.station.ville, &s.station.pays, &s.station.classe})
      *f = value;
    add_contact(s, {"06/12/2026", "21:34", "1", "G3XXX", value.c_str(), value.c_str(),
                    value.c_str(), value.c_str(), "5", value.c_str()});
    const std::string report = exported();
    std::size_t lines = 0;
    // A line ends only at CR followed by LF, whose LF is then skipped. Any other byte, a lone CR
    // or LF included, must be a blank or above. So a control character written raw fails the
    // check, and a CR LF written raw shows up as an extra line.
    for (std::size_t i = 0; i < report.size(); ++i) {
      const auto c = static_cast<unsigned char>(report[i]);
      if (c == '\r' && i + 1 < report.size() && report[i + 1] == '\n') {
        ++lines;
        ++i;
      } else {
        EXPECT_GE(c, 0x20u) << value << " at " << i;
      }
    }
    return lines;
  }
};

TEST_F(TextReportTest, SampleLog) {
  fill_sample_log(s);
  expect_file_bytes(exported(), "sample.TXT");
}

TEST_F(TextReportTest, TwentyFiveContactsOnOnePage) {
  fill_generated_log(s, 25);
  expect_file_bytes(exported(), "report_25.TXT");
}

TEST_F(TextReportTest, SixtyContactsCloseThePageAndOpenAnEmptyOne) {
  fill_generated_log(s, 60);
  expect_file_bytes(exported(), "report_60.TXT");
}

TEST_F(TextReportTest, EmptyLog) {
  set_station(s);
  clear_log(s);
  expect_file_bytes(exported(), "empty.TXT");
}

TEST_F(TextReportTest, FailedWriteThrows) {
  fill_sample_log(s);
  Nomme_fichier(s.files, dir.file("missing/f6xxx.160"));
  // The folder missing does not exist under dir, so the report cannot be written; the busy depth
  // must still be back to zero after the throw.
  EXPECT_THROW(Export_TXT(s, view), IoError);
  EXPECT_EQ(view.busy_depth, 0);
}

TEST_F(TextReportTest, ControlCharactersInTheLogNeverBreakALine) {
  set_station(s);
  clear_log(s);
  const std::size_t clean = report_lines_of_one_contact("John");
  // The literal is split after \x1b because B is a hex digit: written together, \x1bB would be
  // read as a single escape.
  const char* const hostile[] = {"A\rB", "A\nB", "A\r\nB", "A\x1b" "B", "A\tB"};
  for (const char* value : hostile) {
    EXPECT_EQ(report_lines_of_one_contact(value), clean) << value;
  }
}

// 3000000000 and 2000000000 each exceed 2147483647, the largest 32-bit signed value. Their sum,
// 5000000000, must appear whole in the page total and in Total_pts, which the export writes back
// in place of the 999 that exported() sets.
TEST_F(TextReportTest, PageTotalsAddPointsBeyondThirtyTwoBits) {
  set_station(s);
  clear_log(s);
  add_contact(s, {"06/12/2026", "21:34", "1", "G3XXX", "599", "John", "ABCD", "1", "3000000000", ""});
  add_contact(s, {"06/12/2026", "21:35", "2", "G4XXX", "599", "John", "ABCD", "2", "2000000000", ""});
  const std::string report = exported();
  EXPECT_NE(report.find("Pts = 5000000000 Mul = 0"), std::string::npos) << report;
  EXPECT_NE(report.find("- 0 -"), std::string::npos);
  EXPECT_EQ(s.log.Total_pts, 5000000000LL);
}

// Colonne_gauche pads with blanks or cuts at the width. For Colonne_droite the cases expect: at
// width 5, the text right-aligned and cut to its last five characters (987654 gives 87654); at
// width 8, the same five columns followed by three blanks; at width 3, blanks alone.
TEST(TextReportColumns, CutPadAndRightAlign) {
  const struct Case {
    bool right;
    const char* text;
    std::size_t width;
    const char* expected;
  } cases[] = {
      {false, "G3XXX", 12, "G3XXX       "},
      {false, "Maximiliano", 10, "Maximilian"},
      {false, "", 4, "    "},
      {false, "Club  :ABCDEFGHIJ", 10, "Club  :ABC"},
      {false, "Class   :B: KOVA 10W< P <150W", 10, "Class   :B"},
      {true, "160z", 8, " 160z   "},
      {true, "123", 5, "  123"},
      {true, "5", 8, "    5   "},
      {true, "", 5, "     "},
      {true, "987654", 5, "87654"},
      {true, "12", 3, "   "},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    (c.right ? Colonne_droite : Colonne_gauche)(out, c.text, c.width);
    EXPECT_EQ(out.str(), c.expected) << c.text << " / " << c.width;
  }
}

// The header's month and year come from the first contact's day. A two-digit year reads as 20yy,
// and an impossible date gives two blanks. A day cell holding a number instead of a date takes the
// month of Date_jour1, or blanks when Date_jour1 is empty.
TEST(TextReportHeader, MonthAndYearOfTheFirstContact) {
  const struct Case {
    const char* day;
    const char* jour1;
    const char* month_year;  // what stands between "V: 2.9.0.0  " and "      page: "
  } cases[] = {
      {"06/12/2026", "", "D\xE9" "cembre  2026"},
      {"06/12/26", "", "D\xE9" "cembre  2026"},
      {"15/02/2027", "", "F\xE9vrier  2027"},
      {"03/08/2026", "", "Ao\xFBt  2026"},
      {"06/13/2026", "", "  "},  // no such date: a contact no file holds
      {"", "", "  "},
      {"2", "05/12/2026", "D\xE9" "cembre  2026"},
      {"1", "", "  "},
      {"1", "05/01/2026", "Janvier  2026"},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    Session s{clock};
    set_station(s);
    clear_log(s);
    s.log.Date_jour1 = c.jour1;
    add_contact(s, {c.day, "21:34", "1", "G3XXX", "599", "John", "ABCD", "123", "5", ""});
    std::ostringstream out;
    Entete_page(s, 3, out);
    std::string expected = std::string("F6XXX   ABCD n\xB0 123     CONCOURS KOVA -160z- V: 2.9.0.0  ") +
                           c.month_year + "      page: 3\r\n\r\n" +
                           "QSO   Date      Heure  Bande Indicatif   Re\xE7u   Pr\xE9nom    Club  "
                           "  n\xF8_Club Pts  Mul \r\n\r\n";
    EXPECT_EQ(out.str(), expected) << c.day;
  }
}

}  // namespace

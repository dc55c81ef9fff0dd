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
    EXPECT_EQ(view.busy_depth, 0);
    return read_file(dir.file("f6xxx.TXT"));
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
  EXPECT_THROW(Export_TXT(s, view), IoError);
  EXPECT_EQ(view.busy_depth, 0);
}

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
      {"06/13/2026", "", "13  2026"},
      {"", "", "  "},
      {"2", "05/12/2026", "  "},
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

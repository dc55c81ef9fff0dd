/*
 * Checks the Cabrillo export of a session. write_cabrillo turns the station header and one QSO
 * line per contact into a stream, Champ_cabrillo writes one fixed-width field, and Export_Cabrillo
 * writes the whole text to a file beside the log. Each fixture test fills its FakeClock-driven
 * Session with the export_sample helpers before reading written(). Header tests compare whole
 * lines. QSO tests compare fixed columns, whose widths the expected strings pin down.
 */
#include "export/cabrillo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "export_sample.h"
#include "model/io_error.h"
#include "model/text_file.h"

namespace {

using namespace export_sample;

struct CabrilloTest : ::testing::Test {
  FakeClock clock;
  Session s{clock};
  TempDir dir;

  // Renders the session again on each call, so ExportSetsThePathAndReplacesTheFile can compare the
  // file on disk with a fresh rendering byte for byte.
  std::string written() {
    std::ostringstream out;
    write_cabrillo(s, out);
    return out.str();
  }
};

TEST_F(CabrilloTest, SampleLogGivesTheExpectedFile) {
  fill_sample_log(s);
  std::string bytes = written();
  expect_file_bytes(bytes, "sample.LOG");
  // One line per contact row with a call, duplicate included, each at least 91 characters:
  // the call column is as wide as VERYLONGCALL/P, and only a long exchange, the last field,
  // goes beyond.
  int qso_lines = 0;
  for (const std::string& line : crlf_lines(bytes)) {
    // rfind at position 0 matches only at the start of the line, so header lines are skipped and
    // only QSO lines are counted.
    if (line.rfind("QSO:", 0) != 0) continue;
    ++qso_lines;
    EXPECT_GE(line.size(), 91u) << line;
    // Characters 63 to 68 hold a blank and then the received report only when the received call
    // column is one wider than usual. With 13-wide calls the report starts at 63; the 14-character
    // VERYLONGCALL/P makes the column 15 wide, so the report starts at 64.
    EXPECT_EQ(line.substr(63, 6), " 599  ") << line;
  }
  // Six rows are added, but the 20:20 row has no call, which leaves five.
  EXPECT_EQ(qso_lines, 5);
}

TEST_F(CabrilloTest, CategoryDecidesPowerAndClubLines) {
  const struct Case {
    const char* classe;
    const char* line8;  // the line after CATEGORY-OPERATOR
    bool club_line;
  } cases[] = {
      {"A: KOVA P>=150W", "CATEGORY-POWER: HIGH", true},
      {"B: KOVA 10W< P <150W", "CATEGORY-POWER: LOW", true},
      {"C: KOVA P<=10W", "CATEGORY-POWER: QRP", true},
      {"D: Not KOVA mbr.", "CLUB: NM", false},
      {"E: SWL", "CATEGORY-POWER: QRP", true},
      {"", nullptr, true},
  };
  for (const Case& c : cases) {
    set_station(s);
    clear_log(s);
    // The start controls and the station both get the case's category text, so the CATEGORY line
    // depends on the case alone.
    s.start.Classe_items = {c.classe};
    s.start.Classe_index = 0;
    s.station.classe = c.classe;
    std::vector<std::string> expected = {
        "START-OF-LOG: 3.0",
        "CREATED-BY: KOVA_160Z V " + Version_programme(),
        "CONTEST: KOVA-160D",
        "CALLSIGN: F6XXX",
        "CATEGORY-MODE: CW",
        std::string("CATEGORY: ") + c.classe,
        "CATEGORY-OPERATOR: SINGLE-OP"};
    // Without line8, the empty category writes neither a power line nor a CLUB: NM line; only
    // CLUB: ABCD follows further on.
    if (c.line8) expected.push_back(c.line8);
    expected.push_back("CATEGORY-TRANSMITTER: ONE");
    // For the non-member category, CLUB: NM takes the place of the power line before
    // CATEGORY-TRANSMITTER, and the station's club is not named.
    if (c.club_line) expected.push_back("CLUB: ABCD");
    for (const char* line : {"NAME: DUPONT", "ADDRESS: 1 rue de l'\xC9glise",
                             "ADDRESS-CITY: Orl\xE9" "ans", "ADDRESS-POSTALCODE: 45000  ",
                             "EMAIL: f6xxx@example.org", "OPERATOR: F6YYY", "SOAPBOX: ",
                             "END-OF-LOG:"})
      expected.push_back(line);
    // With no contact logged, the file holds 16 fixed lines. Category A adds a power line and a
    // club line, for 18. D adds only CLUB: NM, for 17, and the empty category adds only CLUB:
    // ABCD, for 17.
    std::vector<std::string> lines = crlf_lines(written());
    EXPECT_EQ(lines, expected) << c.classe;
    // 17 header lines, 16 without the power line of the non-member category.
    EXPECT_EQ(lines.size(), c.line8 && c.club_line ? 18u : 17u) << c.classe;
  }
}

TEST_F(CabrilloTest, ExchangeIsPaddedButNeverCut) {
  const struct Case {
    const char* club;
    const char* nr;
    const char* exchange;  // columns 80 to the line end
  } cases[] = {
      {"AMBER-DX", "473", "AMBER-DX 473 "},
      {"UBA-CW", "987654", "UBA-CW 987654 "},
      {"GQRP", "12345", "GQRP 12345 "},
      {"ABCD", "1", "ABCD 1     "},
      {"", "", "           "},
  };
  for (const Case& c : cases) {
    set_station(s);
    clear_log(s);
    // Club and number make the exchange, joined by a blank. ABCD 1, at 6 characters, is padded to
    // 10 and then a blank. UBA-CW 987654, at 13 characters, stays whole, whereas Champ_cabrillo
    // would cut it to UBA-CW 987.
    add_contact(s, {"06/12/2026", "21:34", "1", "G3XXX", "599", "John", c.club, c.nr, "5", ""});
    std::vector<std::string> lines = crlf_lines(written());
    // 19 lines are the 17 header lines before the contact, the QSO line at index 17, and
    // END-OF-LOG.
    ASSERT_EQ(lines.size(), 19u) << c.club;
    EXPECT_EQ(lines[17], "QSO:  1800 CW 2026-12-06 2134 F6XXX         599  G3XXX         599  "
                         "John       " + std::string(c.exchange))
        << c.club;
  }
}

TEST_F(CabrilloTest, RowsWithoutACallAreNoContacts) {
  set_station(s);
  clear_log(s);
  add_contact(s, {"06/12/2026", "21:30", "1", "", "599", "John", "ABCD", "1", "", ""});
  // A call of blanks only counts as no call, just like the empty call above, so neither row gives
  // a QSO line even though each has a number and a report.
  add_contact(s, {"06/12/2026", "21:31", "2", "   ", "599", "", "", "", "", ""});
  add_contact(s, {"06/12/2026", "21:32", "3", "G3XXX", "599", "John", "ABCD", "1", "5", ""});
  std::vector<std::string> lines = crlf_lines(written());
  ASSERT_EQ(lines.size(), 19u);
  // The 62 characters end inside the received call column; the time shows that only the 21:32 row
  // was written.
  EXPECT_EQ(lines[17].substr(0, 62), "QSO:  1800 CW 2026-12-06 2132 F6XXX         599  G3XXX        ");
}

TEST_F(CabrilloTest, ControlCharactersInTheLogNeverBreakALine) {
  // Each value puts control bytes between A and B.
  const char* const hostile[] = {"A\rB", "A\nB", "A\r\nB", "A\x1b" "B", "A\tB", "A\x7f" "B"};
  for (const char* value : hostile) {
    set_station(s);
    clear_log(s);
    s.station.nom = value;
    s.station.email = value;
    s.station.club = value;
    add_contact(s, {"06/12/2026", "21:34", "1", value, "599", value, value, value, "5", ""});
    std::vector<std::string> lines = crlf_lines(written());
    ASSERT_EQ(lines.size(), 19u) << value;
    for (const std::string& line : lines)
      for (char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << line;
    // Each control byte becomes one blank: A\r\nB, four bytes long, must give NAME: A, two blanks,
    // then B.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "NAME: A" + std::string(std::string(value).size() - 2, ' ') + "B"),
              lines.end())
        << value;
    // 90 is the length of a line whose fields all fit. The calls are at most 4 bytes, and the
    // longest exchange, club and number of 4 bytes each plus a blank, fills 9 of its 10 columns.
    EXPECT_EQ(lines[17].size(), 90u) << value;
  }
}

TEST(ChampCabrillo, CutsOrPadsToTheWidthThenOneBlank) {
  const struct Case {
    const char* text;
    std::size_t width;
    const char* expected;
  } cases[] = {
      {"CW ", 2, "CW "},
      {"", 4, "     "},
      {"Maximiliano", 10, "Maximilian "},
      {"Fran\xE7oise", 10, "Fran\xE7oise  "},
      {"VERYLONGCALL/P", 13, "VERYLONGCALL/ "},
      {"UBA-CW 987654", 10, "UBA-CW 987 "},
      {"GQRP 12345", 10, "GQRP 12345 "},
      {"X", 30, "X                              "},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    // The text is cut or padded before the trailing blank is added, so every case expects width
    // plus one bytes. CW with its blank, at width 2, loses that blank and gains a new one. The
    // 9-byte name at width 10 gets one pad blank and the trailing one, which shows that the width
    // counts bytes.
    Champ_cabrillo(out, c.text, c.width);
    EXPECT_EQ(out.str(), c.expected) << c.text << " / " << c.width;
  }
}

TEST_F(CabrilloTest, ExportSetsThePathAndReplacesTheFile) {
  fill_sample_log(s);
  // The log is named f6xxx.160; the check below expects the Cabrillo path to be the same name with
  // .LOG in its place.
  Nomme_fichier(s.files, dir.file("f6xxx.160"));
  // A stale file is put in place first, so the comparison below shows it is replaced, not kept or
  // appended to.
  write_file(dir.file("f6xxx.LOG"), "old log");
  Export_Cabrillo(s);
  EXPECT_EQ(s.files.Chemin_cabrillo, dir.file("f6xxx.LOG"));
  EXPECT_EQ(read_file(s.files.Chemin_cabrillo), written());
}

TEST_F(CabrilloTest, FailedExportThrowsAndCreatesNothing) {
  fill_sample_log(s);
  // The folder does not exist, so the write cannot succeed.
  Nomme_fichier(s.files, dir.file("missing/f6xxx.160"));
  EXPECT_THROW(Export_Cabrillo(s), IoError);
  // Chemin_cabrillo is set even though the write throws.
  EXPECT_EQ(s.files.Chemin_cabrillo, dir.file("missing/f6xxx.LOG"));
  // The failed export leaves no file at all at that path.
  EXPECT_FALSE(text_file::exists(s.files.Chemin_cabrillo));
}

}  // namespace

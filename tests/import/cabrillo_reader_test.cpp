/*
 * Checks read_cabrillo_log, fed from a string through read(), on three kinds of input: a log in
 * free spacing, a log in fixed columns, and logs it must refuse. For kept contacts and left-out
 * records, the import_expect helpers compare each entry's line number, counted from 1 at the log's
 * first line, and its fields in order. A refused log is checked by its fault and by the line that
 * fault names.
 */
#include "import/cabrillo_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "import_expect.h"

namespace {

ImportRead read(const std::string& bytes) {
  std::istringstream in(bytes);
  return read_cabrillo_log(in);
}

using import_expect::contacts;

// As another logger writes it: bare LF, fields apart by any blanks and tabs, lower-case
// calls, the exchange sent in full on some lines and as a report alone on others.
TEST(CabrilloReader, ReadsAnotherLoggersLog) {
  const ImportRead r = read(
      "START-OF-LOG: 3.0\n"
      "CREATED-BY: OtherLogger 5.2\n"
      "CALLSIGN: f6xxx\n"
      "OPERATORS: F6YYY F5ZZZ\n"
      "CATEGORY-POWER: QRP\n"
      "NAME: Jean Dupont\n"
      "ADDRESS: 1 rue Haute\n"
      "ADDRESS: Batiment B\n"
      "ADDRESS-CITY: Orleans\n"
      "ADDRESS-POSTALCODE: 45000\n"
      "CLUB: ABCD\n"
      "QSO: 1832 CW 2026-12-05 2005 F6XXX 599 JEAN ABCD 12 g3xxx 599 JOHN EFGH 7\n"
      "QSO:  1834.5\tCW 2026-12-05 2010 F6XXX\t599 dl1abc\t579   Jurgen   DARC   4567\n"
      "X-QSO: 1832 CW 2026-12-05 2011 F6XXX 599 G4AAA 599 ANN EFGH 8\n"
      "QSO: 7012 CW 2026-12-05 2012 F6XXX 599 G4BBB 599 BOB EFGH 9\n"
      "QSO: 1840 PH 2026-12-05 2013 F6XXX 59 G4CCC 59 CAT EFGH 10\n"
      "QSO: 1832 CW 2026-12-32 2014 F6XXX 599 G4DDD 599 DAN EFGH 11\n"
      "QSO: 1832 CW 2026-12-05 2475 F6XXX 599 G4EEE 599 EVE EFGH 12\n"
      "QSO: 1832 CW 2026-12-05 2016 F6XXX 599\n"
      "QSO: 1832 CW 2026-12-06 0800 F6XXX 599 ON4XYZ 599 UBA-CW 987\n"
      "END-OF-LOG:\n"
      "text after the end is no part of the log\n");
  contacts(r, {
                         {12, {2026, 12, 5}, 20 * 60 + 5, "G3XXX", "599", "JOHN", "EFGH", "7"},
                         {13, {2026, 12, 5}, 20 * 60 + 10, "DL1ABC", "579", "Jurgen", "DARC", "4567"},
                         {20, {2026, 12, 6}, 8 * 60, "ON4XYZ", "599", "", "UBA-CW", "987"},
                     });
  // 7012 kHz and PH both count as another band or mode. Day 32 and time 2475 are refused, and a
  // line that ends at the sent report has no call.
  import_expect::left_out(r, {{15, LeftOut::OtherBandOrMode},
                              {16, LeftOut::OtherBandOrMode},
                              {17, LeftOut::BadDate},
                              {18, LeftOut::BadTime},
                              {19, LeftOut::NoCall}});
  const ImportedStation& st = r.log.station;
  EXPECT_EQ(st.indicatif, "F6XXX");
  // Of OPERATORS only the first call is taken, and rue holds the first ADDRESS line alone.
  EXPECT_EQ(st.operateur, "F6YYY");
  EXPECT_EQ(st.nom, "Jean Dupont");
  EXPECT_EQ(st.rue, "1 rue Haute");
  EXPECT_EQ(st.ville, "Orleans");
  EXPECT_EQ(st.zip, "45000");
  EXPECT_EQ(st.club, "ABCD");
  EXPECT_EQ(st.power, "QRP");
}

// The program's own columns keep blanks inside a name or a club, and empty fields empty.
TEST(CabrilloReader, ReadsItsOwnColumnsWithBlanksAndEmptyFields) {
  const ImportRead r = read(
      "START-OF-LOG: 3.0\r\n"
      "CREATED-BY: KOVA_160Z V 3.4.0.0\r\n"
      "CALLSIGN: F6XXX\r\n"
      "QSO:  1800 CW 2026-12-05 2005 F6XXX         599  G3XXX         599  Jean Paul  G QRP 7    \r\n"
      "QSO:  1800 CW 2026-12-05 2006 F6XXX         599  G3YYY         599             ABCD 123   \r\n"
      "QSO:  1800 CW 2026-12-05 2007 F6XXX         599  G3ZZZ         599  Ann        G QRP      \r\n"
      "QSO:  1800 CW 2026-12-05 2008 F6XXX         599  G3WWW         599  Bob         42        \r\n"
      "END-OF-LOG:\r\n");
  contacts(r, {
                         {4, {2026, 12, 5}, 20 * 60 + 5, "G3XXX", "599", "Jean Paul", "G QRP", "7"},
                         {5, {2026, 12, 5}, 20 * 60 + 6, "G3YYY", "599", "", "ABCD", "123"},
                         {6, {2026, 12, 5}, 20 * 60 + 7, "G3ZZZ", "599", "Ann", "G QRP", ""},
                         {7, {2026, 12, 5}, 20 * 60 + 8, "G3WWW", "599", "Bob", "", "42"},
                     });
}

TEST(CabrilloReader, RefusesMalformedLogsNamingTheLine) {
  const std::string head = "START-OF-LOG: 3.0\r\nCALLSIGN: F6XXX\r\n";
  const std::string qso = "QSO: 1832 CW 2026-12-05 2005 F6XXX 599 G3XXX 599 JOHN EFGH 7\r\n";
  const struct Case {
    const char* name;
    std::string bytes;
    ImportFault fault;
    int line;
  } cases[] = {
      {"no START-OF-LOG", "\r\nCALLSIGN: F6XXX\r\n" + qso + "END-OF-LOG:\r\n", ImportFault::NotALog,
       2},
      {"cut before END-OF-LOG", head + qso + qso, ImportFault::TruncatedLog, 4},
      {"cut in a line", head + qso + "QSO: 1832 CW 2026-12", ImportFault::TruncatedLog, 4},
      {"binary in a QSO line", head + qso + std::string("QSO: \0\0\x01", 8) + "\r\nEND-OF-LOG:\r\n",
       ImportFault::BinaryData, 4},
  };
  for (const Case& c : cases) {
    const ImportRead r = read(c.bytes);
    EXPECT_EQ(r.error.fault, c.fault) << c.name;
    EXPECT_EQ(r.error.line, c.line) << c.name;
  }
}

}  // namespace

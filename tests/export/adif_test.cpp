/*
 * Checks write_adif, the ADIF export of the session's log, against stored sample files and field
 * by field: station fields, dates from contest day numbers, report direction, which grid rows
 * become records, folding of names to ASCII, the club number, the opening text line and an
 * optional FREQ field. written() renders the export into a string for searching. Export_ADIF
 * writes the same bytes beside the work file with an .ADI extension.
 */
#include "export/adif.h"

#include <gtest/gtest.h>

#include <sstream>

#include "export/cabrillo.h"
#include "export/text_report.h"
#include "export_sample.h"
#include "radio/rig_protocol.h"
#include "model/io_error.h"
#include "model/text_file.h"

namespace {

using namespace export_sample;

// s is built from clock, so clock must be declared first: members are initialised in declaration
// order.
struct AdifTest : ::testing::Test {
  FakeClock clock;
  Session s{clock};
  TempDir dir;

  std::string written() {
    std::ostringstream out;
    write_adif(s, out);
    return out.str();
  }
};

// The same files are read back by an independent ADIF parser (tests/export/adif_reader).
TEST_F(AdifTest, SampleLogGivesTheExpectedFile) {
  fill_sample_log(s);
  expect_file_bytes(written(), "sample.ADI");
}

TEST_F(AdifTest, LogWithoutContactsGivesTheHeaderOnly) {
  set_station(s);
  clear_log(s);
  expect_file_bytes(written(), "empty.ADI");
}

TEST_F(AdifTest, EmptyFieldsKeepTheirLengthAndBlank) {
  set_station(s);
  clear_log(s);
  // Both station name parts emptied still give a one-character MY_NAME, a lone blank; other empty
  // fields keep a :0 tag and a trailing blank.
  s.station.nom.clear();
  s.station.prenom.clear();
  s.start.rue.clear();
  add_contact(s, {"06/12/2026", "21:34", "1", "G3XXX", "", "", "", "", "", ""});
  std::string bytes = written();
  EXPECT_NE(bytes.find("\r\n<MY_NAME:1>  <MY_STREET:0> <MY_CITY:13>45000 Orleans <CALL:5>G3XXX "
                       "<NAME:0> <QSO_DATE:8>20261206 <TIME_ON:4>2134 <MODE:2>CW <BAND:4>160m "
                       "<RST_SENT:3>599 <RST_RCVD:0> <SRX_STRING:0> <SRX:0> "
                       "<CONTEST_ID:9>KOVA_160z <OPERATOR:5>F6XXX <EOR>\r\n"),
            std::string::npos)
      << bytes;
}

// Day 1 or 2 takes Date_jour1 or Date_jour2; day 2 without Date_jour2 is day 1 plus one, so
// 31/12/2026 gives 20270101; a full date such as "7/1/27" is read as 2027-01-07.
TEST_F(AdifTest, ContestDayNumberTakesTheDateOfThatDay) {
  const struct Case {
    const char* day;
    const char* jour1;
    const char* jour2;
    const char* field;  // nullptr: a day without a known date gives no record
  } cases[] = {
      {"1", "05/12/2026", "06/12/2026", "<QSO_DATE:8>20261205 "},
      {"2", "05/12/2026", "06/12/2026", "<QSO_DATE:8>20261206 "},
      {"2", "05/12/2026", "", "<QSO_DATE:8>20261206 "},  // the day after day 1
      {"2", "31/12/2026", "", "<QSO_DATE:8>20270101 "},
      {"2", "", "", nullptr},
      {"1", "", "", nullptr},
      {"07/12/2026", "05/12/2026", "06/12/2026", "<QSO_DATE:8>20261207 "},
      {"7/1/27", "05/12/2026", "06/12/2026", "<QSO_DATE:8>20270107 "},
  };
  for (const Case& c : cases) {
    set_station(s);
    clear_log(s);
    s.log.Date_jour1 = c.jour1;
    s.log.Date_jour2 = c.jour2;
    add_contact(s, {c.day, "21:34", "1", "G3XXX", "599", "John", "ABCD", "123", "5", " ABCD"});
    const std::string bytes = written();
    if (c.field)
      EXPECT_NE(bytes.find(c.field), std::string::npos) << c.day << " " << c.jour2;
    else
      EXPECT_EQ(bytes.find("<EOR>"), std::string::npos) << c.day << " " << c.jour2;
  }
}

TEST_F(AdifTest, OneLineOfTextOpensTheFile) {
  set_station(s);
  clear_log(s);
  const std::string bytes = written();
  const std::size_t first_tag = bytes.find('<');
  ASSERT_NE(first_tag, std::string::npos);
  ASSERT_GT(first_tag, 2u);
  // The first CR LF sits right before the first tag, and first_tag above 2 means at least one byte
  // of text before it.
  EXPECT_EQ(bytes.find("\r\n"), first_tag - 2) << bytes;
}

// RST_SENT stays 599 while the grid's received report goes to RST_RCVD as typed, even a single
// digit.
TEST_F(AdifTest, ReportsSentAndReceivedGoTheRightWay) {
  const struct Case {
    const char* rst;  // the grid's received report
    const char* fields;
  } cases[] = {
      {"579", "<RST_SENT:3>599 <RST_RCVD:3>579 "},
      {"599", "<RST_SENT:3>599 <RST_RCVD:3>599 "},
      {"5", "<RST_SENT:3>599 <RST_RCVD:1>5 "},
  };
  for (const Case& c : cases) {
    set_station(s);
    clear_log(s);
    add_contact(s, {"06/12/2026", "21:34", "1", "G3XXX", c.rst, "John", "ABCD", "123", "5", ""});
    EXPECT_NE(written().find(c.fields), std::string::npos) << c.rst;
  }
}

// Rows with no or a blank call, no time, time 24:10, the impossible 31/11 or the year 1929 are
// skipped; only the 21:32 row is a record.
TEST_F(AdifTest, RowsWithoutACallDateOrTimeAreNotRecords) {
  set_station(s);
  clear_log(s);
  add_contact(s, {"06/12/2026", "21:30", "1", "", "599", "John", "ABCD", "1", "", ""});
  add_contact(s, {"06/12/2026", "21:31", "2", " ", "599", "", "", "", "", ""});
  add_contact(s, {"06/12/2026", "", "3", "G4XXX", "599", "", "", "", "", ""});
  add_contact(s, {"06/12/2026", "24:10", "3", "G4XXX", "599", "", "", "", "", ""});
  add_contact(s, {"31/11/2026", "21:31", "3", "G4XXX", "599", "", "", "", "", ""});
  add_contact(s, {"06/12/1929", "21:31", "3", "G4XXX", "599", "", "", "", "", ""});
  add_contact(s, {"06/12/2026", "21:32", "3", "G3XXX", "599", "John", "ABCD", "1", "5", ""});
  const std::string bytes = written();
  std::size_t records = 0;
  // p moves one past each match, so every "<EOR>" is counted once.
  for (std::size_t p = 0; (p = bytes.find("<EOR>", p)) != std::string::npos; ++p) ++records;
  EXPECT_EQ(records, 1u);
  EXPECT_NE(bytes.find("<TIME_ON:4>2132 "), std::string::npos);
}

TEST_F(AdifTest, ClubNumberIsANumberOrNothing) {
  const struct Case {
    const char* nr;
    const char* field;
  } cases[] = {{"473", "<SRX:3>473 "}, {"47a", "<SRX:0> "}, {"", "<SRX:0> "}, {"-5", "<SRX:0> "}};
  for (const Case& c : cases) {
    set_station(s);
    clear_log(s);
    add_contact(s, {"06/12/2026", "21:34", "1", "G3XXX", "599", "John", "ABCD", c.nr, "5", ""});
    EXPECT_NE(written().find(c.field), std::string::npos) << c.nr;
  }
}

// Accented letters fold to plain ones, two letters for ligatures and sharp s, and the byte count
// is taken after folding: "Stra\xDFe" has 6 bytes but gives Strasse, 7. Bytes with no letter
// become '?' and control bytes spaces.
TEST_F(AdifTest, StringFieldsAreAsciiWithTheirByteCounts) {
  const struct Case {
    const char* name;
    const char* field;
  } cases[] = {
      {"J\xFCrgen", "<NAME:6>Jurgen "},
      {"\xC9LODIE", "<NAME:6>ELODIE "},
      {"Stra\xDF" "e", "<NAME:7>Strasse "},
      {"C\x9Cur", "<NAME:5>Coeur "},
      {"\x8C" "uvre \xC6gir", "<NAME:12>OEuvre AEgir "},
      {"Fran\xE7oise", "<NAME:9>Francoise "},
      {"\x80" "5 \xD7 2", "<NAME:6>?5 ? 2 "},
      {"A\r\nB\x1b" "C", "<NAME:6>A  B C "},
  };
  for (const Case& c : cases) {
    set_station(s);
    clear_log(s);
    add_contact(s, {"06/12/2026", "21:34", "1", "G3XXX", "599", c.name, "ABCD", "123", "5", ""});
    const std::string bytes = written();
    EXPECT_NE(bytes.find(c.field), std::string::npos) << c.field;
    // Every byte of the whole output, not just the name, must be printable ASCII or CR or LF.
    for (char ch : bytes) {
      const auto byte = static_cast<unsigned char>(ch);
      EXPECT_TRUE(byte < 0x80 && (byte >= 0x20 || ch == '\r' || ch == '\n')) << int{byte};
    }
  }
}

TEST_F(AdifTest, ExportWritesBesideTheWorkFile) {
  fill_sample_log(s);
  Nomme_fichier(s.files, dir.file("f6xxx.160"));
  write_file(dir.file("f6xxx.ADI"), "old");
  // The existing "old" file is replaced; a work file in a folder that does not exist makes the
  // export throw IoError.
  Export_ADIF(s);
  EXPECT_EQ(read_file(dir.file("f6xxx.ADI")), written());
  Nomme_fichier(s.files, dir.file("missing/f6xxx.160"));
  EXPECT_THROW(Export_ADIF(s), IoError);
}

}  // namespace

namespace {

// The radio's frequency of a contact, when it was known, follows its mode in MHz; the other
// records, and the Cabrillo and text files, stay as they were.
TEST_F(AdifTest, KnownFrequencyGivesFreqInMegahertz) {
  fill_sample_log(s);
  std::ostringstream cabrillo_before, report_before;
  write_cabrillo(s, cabrillo_before);
  write_text_report(s, report_before);
  const std::string before = written();

  // contact_key ties the radio frequency to grid row 2 alone; 1832500 Hz comes out as 1.832500
  // MHz.
  s.radio.contact_hz[contact_key(s, 2)] = 1832500;
  const std::string after = written();
  const std::string call = s.Grille.cell(QsoTable::Call, 2);
  const std::size_t record = after.find("<CALL:" + std::to_string(call.size()) + ">" + call);
  const std::size_t freq = after.find("<MODE:2>CW <FREQ:8>1.832500 <BAND:4>160m ");
  ASSERT_NE(freq, std::string::npos) << after;
  EXPECT_GT(freq, record);
  // Searching from freq + 12 skips the match found, so a second FREQ tag would mean another record
  // got one.
  EXPECT_EQ(after.find("<FREQ:", freq + 12), std::string::npos);  // one record only
  std::string without = after;
  // Removing the 17 bytes "<FREQ:8>1.832500 " after the 11-byte "<MODE:2>CW " must give back the
  // export without a frequency.
  without.erase(freq + 11, 17);
  EXPECT_EQ(without, before);

  std::ostringstream cabrillo_after, report_after;
  write_cabrillo(s, cabrillo_after);
  write_text_report(s, report_after);
  EXPECT_EQ(cabrillo_after.str(), cabrillo_before.str());
  EXPECT_EQ(report_after.str(), report_before.str());
}

}  // namespace

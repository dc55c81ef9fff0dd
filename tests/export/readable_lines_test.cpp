// The three exports read a contact's date and time alike and write every call whole: each
// written line is read back, the Cabrillo log by a reader of the Cabrillo 3.0 template.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cabrillo_reader.h"
#include "export/adif.h"
#include "export/cabrillo.h"
#include "export/contact_moment.h"
#include "export/text_report.h"
#include "export_sample.h"

namespace {

using namespace export_sample;

// The whitespace-separated fields of a line and the columns they start at.
struct Fields {
  std::vector<std::string> text;
  // column[i] is the zero-based start of text[i], so both vectors have the same length.
  std::vector<std::size_t> column;
};

// Splits at blank characters only, so a tab stays inside a field, and runs of blanks make no empty
// fields. For QSO:  1800 CW it gives QSO:, 1800 and CW at columns 0, 6 and 11.
Fields fields_of(const std::string& line) {
  Fields f;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    // find returns npos for the last field, and min turns that into the line's end.
    const std::size_t end = std::min(line.find(' ', i), line.size());
    f.text.push_back(line.substr(i, end - i));
    f.column.push_back(i);
    i = end;
  }
  return f;
}

// The contact lines of the text report: QSO number, date, time, band, call, report...
std::vector<Fields> report_contacts(const std::string& report) {
  std::vector<Fields> contacts;
  for (const std::string& line : crlf_lines(report)) {
    Fields f = fields_of(line);
    // A contact line has at least six fields, 160z as its fourth field, and a first field made of
    // digits only.
    if (f.text.size() >= 6 && f.text[3] == "160z" &&
        f.text[0].find_first_not_of("0123456789") == std::string::npos)
      contacts.push_back(f);
  }
  return contacts;
}

// The ADIF records as field name -> value.
std::vector<std::map<std::string, std::string>> adif_records(const std::string& bytes) {
  // Starts with one empty record. Each EOR tag opens the next record, so one empty record is left
  // after the last EOR and is dropped at the end; a file with no records gives an empty vector.
  std::vector<std::map<std::string, std::string>> records(1);
  const std::size_t eoh = bytes.find("<EOH>");
  // The scan starts past the five characters of <EOH>, so the tags before it are not read as
  // fields.
  for (std::size_t p = bytes.find('<', eoh + 5); p != std::string::npos;
       p = bytes.find('<', p + 1)) {
    const std::size_t close = bytes.find('>', p);
    const std::string tag = bytes.substr(p + 1, close - p - 1);
    if (tag == "EOR") {
      records.emplace_back();
      continue;
    }
    const std::size_t colon = tag.find(':');
    // The digits after the colon give how many bytes after > make the value: <CALL:5>G3XXX gives
    // CALL = G3XXX. stoul reads only the leading digits.
    const std::size_t length = std::stoul(tag.substr(colon + 1));
    // If a field repeats within a record, its last value is kept.
    records.back()[tag.substr(0, colon)] = bytes.substr(close + 1, length);
  }
  records.pop_back();
  return records;
}

struct Written {
  std::string report, adif, cabrillo;
};

// All three writers read the same unchanged session, so any difference between the files comes
// from the writers themselves.
Written write_all(const Session& s) {
  std::ostringstream txt, adi, log;
  write_text_report(s, txt);
  write_adif(s, adi);
  write_cabrillo(s, log);
  return {txt.str(), adi.str(), log.str()};
}

// One row of the log, the day dates it may refer to, and the date and time expected in the written
// files.
struct Case {
  const char* day;
  const char* jour1;
  const char* jour2;
  const char* time;
  const char* call;
  const char* date;  // yyyy-mm-dd as written; nullptr: the contact cannot be dated
  // Four digits, as the Cabrillo line writes the time; nullptr exactly when date is.
  const char* hhmm;
};

// The dated cases cover two-digit years read as 20yy, one-digit days, months and hours, dropped
// seconds and trimmed blanks. They include day numbers 1 and 2 taken from Date_jour1 and
// Date_jour2, and day 2 becoming the day after Date_jour1 when Date_jour2 is empty, even across a
// year end. The undated cases cover day numbers without dates, day 3, 31/11, the 1929 date,
// dashes, and times without a colon, out of range or of blanks only.
const Case kCases[] = {
    {"05/12/2026", "", "", "21:34", "G3XXX", "2026-12-05", "2134"},
    {"05/12/26", "", "", "21:34", "G3XXX", "2026-12-05", "2134"},
    {"5/1/27", "", "", "21:34", "G3XXX", "2027-01-05", "2134"},
    {"29/02/2028", "", "", "21:34", "G3XXX", "2028-02-29", "2134"},
    {"05/12/2026", "", "", "9:05", "G3XXX", "2026-12-05", "0905"},
    {"05/12/2026", "", "", "0:00", "G3XXX", "2026-12-05", "0000"},
    {"05/12/2026", "", "", "23:59:59", "G3XXX", "2026-12-05", "2359"},
    {" 05/12/2026 ", "", "", " 21:34 ", "G3XXX", "2026-12-05", "2134"},
    {"1", "05/12/2026", "06/12/2026", "21:34", "G3XXX", "2026-12-05", "2134"},
    {"2", "05/12/2026", "06/12/2026", "8:00", "G3XXX", "2026-12-06", "0800"},
    {"2", "31/12/2026", "", "08:00", "G3XXX", "2027-01-01", "0800"},
    {"1", "05/12/26", "", "21:34", "G3XXX", "2026-12-05", "2134"},
    {"05/12/2026", "", "", "21:34", "F/ON4ABCDEFG/P", "2026-12-05", "2134"},
    {"1", "05/12/2026", "", "9:05", "PA/DL1ABCDEFG/MM", "2026-12-05", "0905"},
    {"05/12/26", "", "", "21:34", "OH0/SM5ABCDEF/QRP", "2026-12-05", "2134"},
    // Rows no file can hold.
    {"1", "", "", "21:34", "G3XXX", nullptr, nullptr},
    {"2", "", "", "21:34", "G3XXX", nullptr, nullptr},
    {"", "05/12/2026", "", "21:34", "G3XXX", nullptr, nullptr},
    {"3", "05/12/2026", "06/12/2026", "21:34", "G3XXX", nullptr, nullptr},
    {"31/11/2026", "", "", "21:34", "G3XXX", nullptr, nullptr},
    {"06/12/1929", "", "", "21:34", "G3XXX", nullptr, nullptr},
    {"05-12-2026", "", "", "21:34", "G3XXX", nullptr, nullptr},
    {"05/12/2026", "", "", "2134", "G3XXX", nullptr, nullptr},
    {"05/12/2026", "", "", "", "G3XXX", nullptr, nullptr},
    {"05/12/2026", "", "", "  :  ", "G3XXX", nullptr, nullptr},
    {"05/12/2026", "", "", "24:00", "G3XXX", nullptr, nullptr},
    {"05/12/2026", "", "", "21:60", "G3XXX", nullptr, nullptr},
    {"05/12/2026", "", "", "21h34", "F/ON4ABCDEFG/P", nullptr, nullptr},
};

struct ReadableLinesTest : ::testing::Test {
  FakeClock clock;
  Session s{clock};

  // The case's contact between two ordinary ones.
  void log_with(const Case& c, const std::string& own_call) {
    // The log is rebuilt each time, so one case's rows and day dates never carry over into the
    // next.
    set_station(s);
    // set via set_station first, which writes F6XXX; the case's own call then replaces it.
    s.station.indicatif = own_call;
    clear_log(s);
    // Empty strings leave day numbers without a date, which the undated day-number cases need.
    s.log.Date_jour1 = c.jour1;
    s.log.Date_jour2 = c.jour2;
    add_contact(s, {"05/12/2026", "20:00", "1", "G4ABC", "599", "Ann", "ABCD", "12", "3", ""});
    // The case's contact lands on row 2, between the two ordinary ones; undated_rows reports that
    // row below.
    add_contact(s, {c.day, c.time, "2", c.call, "599", "John", "GQRP", "345", "3", ""});
    add_contact(s, {"06/12/2026", "22:00", "3", "ON4XYZ", "599", "Eva", "UBA", "6", "3", ""});
  }
};

TEST_F(ReadableLinesTest, EveryFileWritesTheSameDateAndTimeAndWholeCalls) {
  // Every case runs with a short own call and with a 14-character one, so a long own call must not
  // shift or cut the received fields either.
  for (const char* own : {"F6XXX", "F/ON4ABCDEFG/P"}) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(own) + " | day '" + c.day + "' time '" + c.time + "' " + c.call);
      log_with(c, own);
      const Written w = write_all(s);
      // An undated contact is left out of all three files, so only the two ordinary calls are
      // expected.
      const std::vector<std::string> calls =
          c.date ? std::vector<std::string>{"G4ABC", c.call, "ON4XYZ"}
                 : std::vector<std::string>{"G4ABC", "ON4XYZ"};

      // Cabrillo: every line readable, the contacts with their full calls.
      std::string why;
      // read_log gives an empty result and explains why in why when a line breaks the Cabrillo
      // template.
      const auto qsos = cabrillo_reader::read_log(w.cabrillo, why);
      ASSERT_TRUE(qsos) << why;
      ASSERT_EQ(qsos->size(), calls.size());
      for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ((*qsos)[i].call, calls[i]);
        // Every line must carry the whole own call, even the 14-character one.
        EXPECT_EQ((*qsos)[i].sent_call, own);
      }
      // Every QSO line keeps the same columns up to the exchange.
      std::vector<Fields> qso_lines;
      for (const std::string& line : crlf_lines(w.cabrillo))
        if (line.rfind("QSO:", 0) == 0) qso_lines.push_back(fields_of(line));
      // The first ten fields run from QSO: to the name. The club numbers after them start at
      // different columns, since UBA is shorter than ABCD, so they are not compared.
      for (const Fields& f : qso_lines)
        EXPECT_EQ(std::vector<std::size_t>(f.column.begin(), f.column.begin() + 10),
                  std::vector<std::size_t>(qso_lines[0].column.begin(),
                                           qso_lines[0].column.begin() + 10));

      // The report lists the same contacts, its calls whole and its columns kept.
      const std::vector<Fields> report = report_contacts(w.report);
      ASSERT_EQ(report.size(), calls.size());
      for (std::size_t i = 0; i < calls.size(); ++i) {
        // text[4] is the call, so a call cut or split at a blank would show here and move the
        // report into another field.
        EXPECT_EQ(report[i].text[4], calls[i]);
        EXPECT_EQ(report[i].text[5], "599");
        // The report field starts at the same column for every contact, long call or not.
        EXPECT_EQ(report[i].column[5], report[0].column[5]);
      }

      // ADIF: the same contacts.
      const auto records = adif_records(w.adif);
      ASSERT_EQ(records.size(), calls.size());
      // at throws when a record has no CALL field, and the test fails.
      for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(records[i].at("CALL"), calls[i]);

      // For an undated case the middle row is the only one undated_rows names, and no date check
      // applies.
      if (!c.date) {
        EXPECT_EQ(undated_rows(s), std::vector<int>{2});
        continue;
      }
      EXPECT_TRUE(undated_rows(s).empty());
      // The case's contact: one date and one time in the three files.
      const cabrillo_reader::Qso& q = (*qsos)[1];
      const std::string date(c.date);
      // The expected yyyy-mm-dd is cut into numbers: for 5/1/27 that is 2027, 1 and 5, which the
      // reader also gives as numbers.
      EXPECT_EQ(q.year, std::stoi(date.substr(0, 4)));
      EXPECT_EQ(q.month, std::stoi(date.substr(5, 2)));
      EXPECT_EQ(q.day, std::stoi(date.substr(8, 2)));
      const std::string hhmm(c.hhmm);
      EXPECT_EQ(q.hour, std::stoi(hhmm.substr(0, 2)));
      EXPECT_EQ(q.minute, std::stoi(hhmm.substr(2, 2)));
      // The report writes the same moment as dd/mm/yyyy and hh:mm, for example 05/12/2026 and
      // 09:05 for the 9:05 case.
      EXPECT_EQ(report[1].text[1],
                date.substr(8, 2) + "/" + date.substr(5, 2) + "/" + date.substr(0, 4));
      EXPECT_EQ(report[1].text[2], hhmm.substr(0, 2) + ":" + hhmm.substr(2, 2));
      // ADIF writes the date without separators, as in 20261205, and TIME_ON as the same four
      // digits as Cabrillo.
      EXPECT_EQ(records[1].at("QSO_DATE"),
                date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2));
      EXPECT_EQ(records[1].at("TIME_ON"), hhmm);
    }
  }
}

// The received call column is 13 wide unless the log holds a longer received call. A 13-character
// call keeps G4ABC at 13 plus a blank; a 14-character call makes it 14 plus a blank, on every
// line.
TEST_F(ReadableLinesTest, CallColumnsWidenOnlyForLongerCalls) {
  const struct {
    const char* own;
    const char* call;
    const char* line;  // the first QSO line; its call columns as wide as the longest call
  } cases[] = {
      {"F6XXX", "F/ON4ABCDEF/P",
       "QSO:  1800 CW 2026-12-05 2000 F6XXX         599  G4ABC         599  Ann        "
       "ABCD 12    "},
      {"F6XXX", "F/ON4ABCDEFG/P",
       "QSO:  1800 CW 2026-12-05 2000 F6XXX         599  G4ABC          599  Ann        "
       "ABCD 12    "},
      {"F/ON4ABCDEF/P", "G3XXX",
       "QSO:  1800 CW 2026-12-05 2000 F/ON4ABCDEF/P 599  G4ABC         599  Ann        "
       "ABCD 12    "},
      {"OH0/SM5ABCDEF/QRP", "PA/DL1ABCDEFG/MM",
       "QSO:  1800 CW 2026-12-05 2000 OH0/SM5ABCDEF/QRP 599  G4ABC            599  Ann        "
       "ABCD 12    "},
  };
  for (const auto& c : cases) {
    // The date and time fields are unused here; only the day, time and call of the middle row and
    // the own call shape the log.
    log_with({"05/12/2026", "", "", "21:34", c.call, "", ""}, c.own);
    const std::vector<std::string> lines = crlf_lines(write_all(s).cabrillo);
    std::vector<std::string> qso_lines;
    for (const std::string& line : lines)
      if (line.rfind("QSO:", 0) == 0) qso_lines.push_back(line);
    // All three contacts are dated, so there are three QSO lines.
    ASSERT_EQ(qso_lines.size(), 3u) << c.call;
    // Only the first line is checked. It holds none of the long calls, so its wider columns come
    // from the whole log. In the last case the own column fits the 17-character own call and the
    // received column the 16-character call, each column separately.
    EXPECT_EQ(qso_lines[0], c.line) << c.call;
  }
}

}  // namespace

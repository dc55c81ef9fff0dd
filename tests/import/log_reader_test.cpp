/*
 * Checks that read_log recognises the log format from the bytes it is given. Each case puts one
 * contact, as Cabrillo or ADIF text, into an istringstream. Some cases open with blank lines or a
 * byte-order mark, use lower-case Cabrillo tags, or add an ADIF header. Every case must read
 * without fault and give exactly one contact, with call G3XXX.
 */
#include "import/log_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The kind of log is read from its contents, whatever blanks or byte-order mark open it.
TEST(LogReader, TellsCabrilloFromAdifByTheirContents) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string cabrillo =
      "START-OF-LOG: 3.0\r\nQSO: 1832 CW 2026-12-05 2005 F6XXX 599 G3XXX 599 JOHN ABCD 7\r\n"
      "END-OF-LOG:\r\n";
  const std::string adif = "<CALL:5>G3XXX <QSO_DATE:8>20261205 <TIME_ON:4>2005 <EOR>\r\n";
  const struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"Cabrillo", cabrillo},
      {"Cabrillo after blank lines", "\r\n  \r\n" + cabrillo},
      {"Cabrillo after a byte-order mark", bom + cabrillo},
      {"lower-case Cabrillo tags", "start-of-log: 3.0\nQSO: 1832 CW 2026-12-05 2005 F6XXX 599 "
                                   "G3XXX 599 JOHN ABCD 7\nend-of-log:\n"},
      {"ADIF without a header", adif},
      {"ADIF after a byte-order mark", bom + adif},
      {"ADIF with a header", "Exported log\r\n<EOH>\r\n" + adif},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.bytes);
    const ImportRead r = read_log(in);
    // On failure the fault enum is printed as an integer with the line it was reported at, so the
    // failing case and its position can be found.
    ASSERT_TRUE(r.ok()) << c.name << ": fault " << static_cast<int>(r.error.fault) << " line "
                        << r.error.line;
    ASSERT_EQ(r.log.contacts.size(), 1u) << c.name;
    EXPECT_EQ(r.log.contacts[0].call, "G3XXX") << c.name;
  }
}

}  // namespace

/*
 * Checks how a sender address typed on the start form fills the outgoing server and port from
 * SMTP.csv, a semicolon-separated table in the program folder. The fixture writes a table into a
 * temporary program folder and seeds the station with old values. Each test then sets form fields,
 * calls Edit_emailChange, and looks at the form, the station and the errors the scripted view
 * collected. Smtp_saisi follows the operator's own server or port edits, and the guess must leave
 * those alone.
 */
#include "config/smtp_guess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mail/smtp_security.h"
#include "model/file_locations.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "support/session_test.h"
#include "support/scripted_view.h"
#include "support/temp_dir.h"

namespace {

// The first line is skipped as a header. The rest give two isp lines where the first wins, a key
// differing only in case, a padded port, fields beyond the third, a two-field line, a line without
// separator and an empty key, each ending in CR LF.
const char* const kTable =
    "isp;header line is never compared;1\r\n"
    "Isp;smtp.upper.example;26\r\n"
    "isp;smtp.isp.example; 25 \r\n"
    "isp;second.isp.example;99\r\n"
    "long;smtp.long.example;587;extra; fields \r\n"
    "twofields;smtp.two.example\r\n"
    "no separator at all\r\n"
    ";smtp.empty-key.example;2525\r\n";

struct SmtpGuessTest : SessionTest {

  // Old station values that no table line holds, so each test can tell whether a guess reached the
  // station or left it as it was.
  void SetUp() override {
    set_program_folder(s.files, dir.path());
    write_file(dir.file("SMTP.csv"), kTable);
    s.station.email_envoi = "old@old.example";
    s.station.smtp = "old.smtp";
    s.station.port = "1";
  }
  void type(const std::string& address) {
    // Server and port are set without Smtp_saisi, so they do not count as typed and the guess
    // overwrites them, with empty text when no line matches.
    s.start.Edit_smtp = "typed.smtp";
    s.start.Edit_port = "4242";
    s.start.Edit_email = address;
    Edit_emailChange(s, view);
  }
};

// The key runs from the first '@' to the next '.', so a second '@' stays in it, and no '.' after
// the '@' gives an empty key.
TEST_F(SmtpGuessTest, DomainKeyIsTheFirstLabelAfterTheFirstAt) {
  const struct Case {
    const char* address;
    const char* key;
  } cases[] = {
      {"f6abc@isp.fr", "isp"}, {"f6abc@mail.isp.fr", "mail"},
      {"a@b@isp.fr", "b@isp"}, {"f6abc@localhost", ""},
      {"no-at.fr", ""},        {"x.y@isp.co.uk", "isp"},
      {"f6abc@.fr", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(smtp_domain_key(c.address), c.key) << c.address;
}

TEST_F(SmtpGuessTest, FillsServerAndPortFromTheFirstMatchingLine) {
  const struct Case {
    const char* address;
    const char* smtp;
    const char* port;
  } cases[] = {
      {"f6abc@isp.fr", "smtp.isp.example", "25"},    // first match, port trimmed
      {"f6abc@Isp.fr", "smtp.upper.example", "26"},  // case matters
      {"f6abc@ISP.fr", "", ""},                      // no line keyed ISP
      {"f6abc@long.de", "smtp.long.example", "587"},  // the fourth field is the security
      {"f6abc@twofields.nl", "smtp.two.example", ""},
      {"f6abc@localhost", "", ""},  // empty key: the line without ";" comes first
      {" f6abc@isp.fr ", "smtp.isp.example", "25"},
  };
  // Cases run in turn on one session, so each must replace what the previous case left in the form
  // and station.
  for (const Case& c : cases) {
    type(c.address);
    EXPECT_EQ(s.start.Edit_smtp, c.smtp) << c.address;
    EXPECT_EQ(s.start.Edit_port, c.port) << c.address;
    EXPECT_EQ(s.station.email_envoi, c.address) << "kept untrimmed until OK";
    EXPECT_EQ(s.station.smtp, c.smtp);
    EXPECT_EQ(s.station.port, c.port);
  }
  EXPECT_TRUE(view.errors.empty());
}

// What the operator typed is used and kept; the table only fills what is not typed.
TEST_F(SmtpGuessTest, TypedServerAndPortWinOverTheGuess) {
  write_file(dir.file("SMTP.csv"), "header\r\nisp;smtp.isp.example;465;tls\r\n");
  const struct Case {
    const char* smtp;
    const char* port;
    const char* smtp_after;
    const char* port_after;
    const char* security_after;
  } cases[] = {
      {"mail.own.example", "2525", "mail.own.example", "2525", ""},
      {"mail.own.example", "", "mail.own.example", "", ""},
      {"", "587", "", "587", ""},
      {"", "", "smtp.isp.example", "465", "tls"},  // both emptied: the guess is back
  };
  for (const Case& c : cases) {
    // An address whose key is in no line first empties the form, so each case types into the same
    // state.
    s.start.Edit_email = "f6abc@other.fr";
    Edit_emailChange(s, view);
    s.start.Edit_smtp = c.smtp;
    // Smtp_saisi runs after each field as after an edit; the first three cases show that either
    // typed field alone keeps out the whole guess, the empty port and the security included.
    Smtp_saisi(s);
    s.start.Edit_port = c.port;
    Smtp_saisi(s);
    s.start.Edit_email = "f6abc@isp.fr";
    Edit_emailChange(s, view);
    EXPECT_EQ(s.start.Edit_smtp, c.smtp_after) << c.smtp << ":" << c.port;
    EXPECT_EQ(s.start.Edit_port, c.port_after) << c.smtp << ":" << c.port;
    EXPECT_EQ(s.start.Smtp_securite, c.security_after) << c.smtp << ":" << c.port;
    EXPECT_EQ(s.station.smtp, c.smtp_after);
    EXPECT_EQ(s.station.port, c.port_after);
    EXPECT_EQ(s.station.email_envoi, "f6abc@isp.fr");
  }
}

TEST_F(SmtpGuessTest, EmptyKeyMatchesAnEmptyKeyField) {
  write_file(dir.file("SMTP.csv"),
             "header\r\nisp;smtp.isp.example;25\r\n;smtp.any.example;2525\r\n");
  // The empty-key line is the only line here with an empty key field, so localhost's empty key
  // finds its server and port.
  type("f6abc@localhost");
  EXPECT_EQ(s.start.Edit_smtp, "smtp.any.example");
  EXPECT_EQ(s.start.Edit_port, "2525");
}

TEST_F(SmtpGuessTest, AddressWithoutAtEmptiesTheFieldsAndKeepsTheStation) {
  // An empty address and one without '@' both empty the form, leave the station untouched and show
  // no error.
  for (const char* address : {"", "f6abc.isp.fr"}) {
    type(address);
    EXPECT_EQ(s.start.Edit_smtp, "");
    EXPECT_EQ(s.start.Edit_port, "");
    EXPECT_EQ(s.station.email_envoi, "old@old.example");
    EXPECT_EQ(s.station.smtp, "old.smtp");
    EXPECT_EQ(s.station.port, "1");
  }
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(SmtpGuessTest, MissingTableReportsEachTimeAndKeepsTheStation) {
  std::remove(dir.file("SMTP.csv").c_str());
  type("f6abc@isp.fr");
  type("f6abc@isp.fra");
  EXPECT_EQ(view.errors.size(), 2u);
  EXPECT_EQ(s.start.Edit_smtp, "");
  EXPECT_EQ(s.start.Edit_port, "");
  EXPECT_EQ(s.station.email_envoi, "old@old.example");
  EXPECT_EQ(s.station.smtp, "old.smtp");
}

TEST_F(SmtpGuessTest, OversizeTableIsReportedAndNotRead) {
  // One byte over kMaxSmtpTableBytes is enough to be refused; the single error is matched by a
  // fragment of its text.
  std::filesystem::resize_file(dir.file("SMTP.csv"), kMaxSmtpTableBytes + 1);
  type("f6abc@isp.fr");
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find("d\xE9passe"), std::string::npos) << view.errors[0];
  EXPECT_EQ(s.start.Edit_smtp, "");
  EXPECT_EQ(s.station.smtp, "old.smtp");
}

// The table shipped with the program: a header, then key;server;port lines.
TEST(ShippedSmtpTable, EveryLineHasKeyServerPortAndTheSecurityOfThatPort) {
  auto lines = text_file::read_lines(std::string(KOVA_PROGRAM_DIR) + "/SMTP.csv");
  ASSERT_GT(lines.size(), 20u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    auto first = line.find(';');
    auto second = line.find(';', first + 1);
    ASSERT_NE(second, std::string::npos) << line;
    auto third = line.find(';', second + 1);
    ASSERT_NE(third, std::string::npos) << line;
    EXPECT_GT(first, 0u) << line;
    EXPECT_EQ(line.find(';', third + 1), std::string::npos) << line;
    EXPECT_NE(line.find('.', first), std::string::npos) << line;
    auto port = text::parse_int(line.substr(second + 1, third - second - 1));
    ASSERT_TRUE(port) << line;
    EXPECT_TRUE(*port == 25 || *port == 465 || *port == 587) << line;
    EXPECT_EQ(line.substr(third + 1), security_name(security_for_port(static_cast<int>(*port))))
        << line;
  }
}

TEST(ShippedSmtpTable, GuessesTheServerOfAFrenchProvider) {
  FakeClock clock;
  // A fresh session on the shipped table, without the fixture, so the real file is what is
  // checked.
  Session s{clock};
  ScriptedView view;
  set_program_folder(s.files, KOVA_PROGRAM_DIR);
  s.start.Edit_email = "f6abc@orange.fr";
  Edit_emailChange(s, view);
  EXPECT_EQ(s.start.Edit_smtp, "smtp.orange.fr");
  EXPECT_EQ(s.start.Edit_port, "465");
  EXPECT_EQ(s.start.Smtp_securite, "tls");
}

}  // namespace

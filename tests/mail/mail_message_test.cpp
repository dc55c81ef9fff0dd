#include <gtest/gtest.h>

#include "mail/mail_message.h"

namespace {

TEST(MailMessage, DateHeaderNamesTheWeekdayAndTheZone) {
  const struct Case {
    LocalTime local;
    int offset;
    const char* expected;
  } cases[] = {
      {{{2026, 12, 6}, 21, 34, 5}, 60, "Sun, 06 Dec 2026 21:34:05 +0100"},
      {{{2000, 1, 1}, 0, 0, 0}, 0, "Sat, 01 Jan 2000 00:00:00 +0000"},
      {{{2024, 2, 29}, 9, 5, 59}, -300, "Thu, 29 Feb 2024 09:05:59 -0500"},
      {{{1999, 12, 31}, 23, 59, 59}, 330, "Fri, 31 Dec 1999 23:59:59 +0530"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_mail_date({c.local, c.offset}), c.expected);
}

TEST(MailMessage, HeadersInOrderAndOnlyWhatIsSet) {
  MailMessage m;
  m.from = "f6xxx@example.org";
  m.reply_to = {"f6xxx@example.org"};
  EXPECT_EQ(mail_header_lines(m),
            (std::vector<std::string>{"From: f6xxx@example.org", "Reply-To: f6xxx@example.org",
                                      "Subject: "}));

  m.to = {"logs@example.org", "second@example.org"};
  m.cc = {"f6xxx@example.org"};
  m.subject = "KOVA 160z  F6XXX";
  m.date = MailDate{{{2026, 12, 6}, 21, 34, 5}, 60};
  EXPECT_EQ(mail_header_lines(m),
            (std::vector<std::string>{
                "From: f6xxx@example.org", "Reply-To: f6xxx@example.org",
                "To: logs@example.org, second@example.org", "Cc: f6xxx@example.org",
                "Subject: KOVA 160z  F6XXX", "Date: Sun, 06 Dec 2026 21:34:05 +0100"}));
  EXPECT_EQ(mail_recipients(m), (std::vector<std::string>{"logs@example.org",
                                                          "second@example.org",
                                                          "f6xxx@example.org"}));
}

TEST(MailMessage, SubjectOutsideAsciiIsAnEncodedWord) {
  EXPECT_EQ(encode_header_text("KOVA 160z  F6XXX"), "KOVA 160z  F6XXX");
  EXPECT_EQ(encode_header_text("R\xE9sum\xE9 =?"), "=?windows-1252?Q?R=E9sum=E9_=3D=3F?=");
}

TEST(MailMessage, LineBreaksInAddressesOrSubjectAreRefused) {
  // A quoted local part may hold a line feed and still pass the address check; written
  // out as is it would add headers or SMTP commands of its own.
  const struct Case {
    void (*set)(MailMessage&);
  } cases[] = {
      {[](MailMessage& m) { m.from = "\"a\nBcc: x@example.org\"@example.org"; }},
      {[](MailMessage& m) { m.to = {"\"a\r\nRCPT TO:<x@example.org>\"@example.org"}; }},
      {[](MailMessage& m) { m.cc = {std::string("\"a\0b\"@example.org", 18)}; }},
      {[](MailMessage& m) { m.reply_to = {"\"a\nb\"@example.org"}; }},
      {[](MailMessage& m) { m.subject = "KOVA\r\nBcc: x@example.org"; }},
  };
  for (const Case& c : cases) {
    MailMessage m;
    m.from = "f6xxx@example.org";
    c.set(m);
    EXPECT_THROW(mail_header_lines(m), MailError);
  }
}

TEST(MailMessage, BodyLinesEndWithCrLf) {
  MailMessage m;
  m.body = {" Fichiers", "06/12/2026", "73 de F6XXX"};
  EXPECT_EQ(mail_body_text(m), " Fichiers\r\n06/12/2026\r\n73 de F6XXX\r\n");
}

}  // namespace

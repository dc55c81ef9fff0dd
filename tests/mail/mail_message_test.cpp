/*
 * Checks how a MailMessage becomes SMTP text: the Date header, header order and omission, subject
 * and sender-name encoding, Message-ID creation, the attachment's Content-Disposition and CRLF
 * body lines. It also checks that mail_header_lines throws MailError when an address or subject
 * holds a line break or NUL, or when an address holds a byte outside ASCII.
 */
#include <gtest/gtest.h>

#include "mail/mail_message.h"

namespace {

// The offset is in minutes east of UTC: 60 gives "+0100", -300 gives "-0500" and 330 gives
// "+0530". The weekday comes from the date alone, as 2024-02-29 giving "Thu" shows.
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

// Subject is written even when empty, while To, Cc and Date appear only once set. mail_recipients
// lists To then Cc and leaves Reply-To out, so the sender gets its copy only through Cc.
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

// ASCII text passes unchanged, double blank included. Once a byte is outside ASCII, the whole text
// becomes a Q encoded word: 0xE9 becomes "=E9", a blank becomes "_", and "=" and "?" become "=3D"
// and "=3F" so they cannot end the word early.
TEST(MailMessage, SubjectOutsideAsciiIsAnEncodedWord) {
  EXPECT_EQ(encode_header_text("KOVA 160z  F6XXX"), "KOVA 160z  F6XXX");
  EXPECT_EQ(encode_header_text("R\xE9sum\xE9 =?"), "=?windows-1252?Q?R=E9sum=E9_=3D=3F?=");
}

TEST(MailMessage, LineBreaksInAddressesOrSubjectAreRefused) {
  // A quoted local part may hold a line feed and still pass the address check; written
  // out as is it would add headers or SMTP commands of its own.
  const struct Case {
    // From is set to a valid address before each case, so the throw can only come from the one
    // field the case sets. The length passed for the Cc case keeps the embedded NUL, where a plain
    // C-string constructor would stop at it.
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

// An empty name leaves the bare address. An ASCII name is quoted, with inner quotes escaped by a
// backslash. A name outside ASCII becomes an encoded word with no quotes. Message-ID is wrapped in
// angle brackets and comes last.
TEST(MailMessage, SenderNameAndMessageIdAreHeaders) {
  const struct Case {
    const char* name;
    const char* from_line;
  } cases[] = {
      {"", "From: f6xxx@example.org"},
      {"Jean DUPONT", "From: \"Jean DUPONT\" <f6xxx@example.org>"},
      {"Jean \"JD\" DUPONT", "From: \"Jean \\\"JD\\\" DUPONT\" <f6xxx@example.org>"},
      {"Ren\xE9 M\xDCLLER", "From: =?windows-1252?Q?Ren=E9_M=DCLLER?= <f6xxx@example.org>"},
  };
  for (const Case& c : cases) {
    MailMessage m;
    m.from = "f6xxx@example.org";
    m.from_name = c.name;
    m.message_id = "17.ab@example.org";
    const std::vector<std::string> lines = mail_header_lines(m);
    EXPECT_EQ(lines.front(), c.from_line);
    EXPECT_EQ(lines.back(), "Message-ID: <17.ab@example.org>");
  }
}

// Two calls for the same sender must differ. The domain is the part after "@", and the id holds no
// bracket, blank or line break, since the header adds the brackets itself.
TEST(MailMessage, EachMessageIdIsNewAndCarriesTheSendersDomain) {
  const std::string a = new_message_id("f6xxx@example.org");
  const std::string b = new_message_id("f6xxx@example.org");
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.ends_with("@example.org")) << a;
  EXPECT_EQ(a.find_first_of("<> \r\n"), std::string::npos) << a;
}

// The unary plus turns each captureless lambda into a function pointer, so the braced list has one
// element type. Both single Windows-1252 bytes and UTF-8 sequences are refused. The error text is
// checked for its French word in Windows-1252.
TEST(MailMessage, AddressesOutsideAsciiAreRefusedBeforeSending) {
  for (auto set : {+[](MailMessage& m) { m.from = "h\xE9l\xE8ne@example.org"; },
                   +[](MailMessage& m) { m.to = {"logs@ex\xE4mple.org"}; },
                   +[](MailMessage& m) { m.cc = {"\xC3\xA9t\xC3\xA9@example.org"}; }}) {
    MailMessage m;
    m.from = "f6xxx@example.org";
    set(m);
    try {
      mail_header_lines(m);
      ADD_FAILURE() << "accepted";
    } catch (const MailError& e) {
      EXPECT_NE(std::string(e.what()).find("accentu\xE9s"), std::string::npos) << e.what();
    }
  }
}

// A name that is all plain ASCII is quoted, blanks included. A byte outside ASCII, or a quote,
// "%", "'" or "*", switches to the filename* form, with UTF-8 bytes percent-escaped. UTF-8 input
// is kept as is, while bytes that are not valid UTF-8 are re-encoded from Windows-1252: 0xE9
// becomes %C3%A9 and 0x80 becomes %E2%82%AC.
TEST(MailMessage, AttachedFileNameIsQuotedOrEncodedPerRfc2231) {
  const struct Case {
    const char* name;
    const char* header;
  } cases[] = {
      {"F6XXX.LOG", "Content-Disposition: attachment; filename=\"F6XXX.LOG\""},
      {"F6 XXX.LOG", "Content-Disposition: attachment; filename=\"F6 XXX.LOG\""},
      {"\xC3\xA9t\xC3\xA9 2026.LOG",  // UTF-8, as the system names files
       "Content-Disposition: attachment; filename*=UTF-8''%C3%A9t%C3%A9%202026.LOG"},
      {"\xE9t\xE9.LOG",  // Windows-1252 bytes
       "Content-Disposition: attachment; filename*=UTF-8''%C3%A9t%C3%A9.LOG"},
      {"\x80uro.LOG", "Content-Disposition: attachment; filename*=UTF-8''%E2%82%ACuro.LOG"},
      {"a\"b%c'd*.LOG", "Content-Disposition: attachment; filename*=UTF-8''a%22b%25c%27d%2A.LOG"},
  };
  for (const Case& c : cases) EXPECT_EQ(attachment_disposition(c.name), c.header) << c.name;
}

// Every line ends with CRLF, including the last one, and a leading blank is kept.
TEST(MailMessage, BodyLinesEndWithCrLf) {
  MailMessage m;
  m.body = {" Fichiers", "06/12/2026", "73 de F6XXX"};
  EXPECT_EQ(mail_body_text(m), " Fichiers\r\n06/12/2026\r\n73 de F6XXX\r\n");
}

}  // namespace

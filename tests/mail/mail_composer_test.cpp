/*
 * Tests building an outgoing mail and choosing SMTP security. quoted_printable and base64_lines
 * encode the text part and the attachment. compose_mail puts them, with headers, between the
 * boundaries of a multipart/mixed message. new_boundary gives a fresh boundary on each call.
 * security_from_name picks the security from a name or else from the port, and security_name gives
 * a name that reads back the same.
 */
#include "mail/mail_composer.h"

#include <gtest/gtest.h>

#include "mail/smtp_security.h"

namespace {

// Blanks before a line end are hex-encoded (the last space becomes =20 and a tab =09), as are high
// bytes and "=". Lines break softly with "=" after 75 characters. With 74 characters, a
// three-character =E9 would pass the limit, so the break comes before it.
TEST(MailComposer, QuotedPrintableKeepsLinesShortAndLineEndBlanksSafe) {
  const struct Case {
    std::string text;
    std::string encoded;
  } cases[] = {
      {"73 de F6XXX\r\n", "73 de F6XXX\r\n"},
      {" Fichiers    \r\n", " Fichiers   =20\r\n"},
      {"tab\t\r\n", "tab=09\r\n"},
      {"R\xE9sum\xE9 a=b\r\n", "R=E9sum=E9 a=3Db\r\n"},
      {std::string(80, 'x') + "\r\n", std::string(75, 'x') + "=\r\n" + std::string(5, 'x') + "\r\n"},
      {std::string(74, 'x') + "\xE9", std::string(74, 'x') + "=\r\n=E9"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(quoted_printable(c.text), c.encoded) << c.text;
}

// 57 bytes become 19 groups of four characters, a full 76-character line. Each line ends in CRLF,
// a 58th byte starts a padded second line, and empty input gives no line at all.
TEST(MailComposer, Base64InLinesOf76) {
  std::string full_line;  // 57 bytes fill one line exactly
  for (int i = 0; i < 19; ++i) full_line += "YWFh";
  const struct Case {
    std::string bytes;
    std::string encoded;
  } cases[] = {
      {"", ""},
      {"f", "Zg==\r\n"},
      {"fo", "Zm8=\r\n"},
      {"foo", "Zm9v\r\n"},
      {std::string("\0\xFF\x80", 3), "AP+A\r\n"},
      {std::string(57, 'a'), full_line + "\r\n"},
      {std::string(58, 'a'), full_line + "\r\nYQ==\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(base64_lines(c.bytes), c.encoded) << c.bytes.size();
}

// A fixed boundary makes the whole message comparable. The attachment is named by the path without
// its directory, and each part is followed by a blank line before the next boundary.
TEST(MailComposer, MessageHasHeadersTextAndAttachmentBetweenItsBoundaries) {
  MailMessage m;
  m.from = "f6xxx@example.org";
  m.to = {"logs@example.org"};
  m.subject = "KOVA 160z  F6XXX";
  m.body = {"73"};
  m.attachment = "/tmp/F6XXX.LOG";
  EXPECT_EQ(compose_mail(m, "QSO", "=_b"),
            "From: f6xxx@example.org\r\n"
            "To: logs@example.org\r\n"
            "Subject: KOVA 160z  F6XXX\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-Type: multipart/mixed; boundary=\"=_b\"\r\n\r\n"
            "--=_b\r\n"
            "Content-Type: text/plain; charset=windows-1252\r\n"
            "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
            "73\r\n\r\n"
            "--=_b\r\n"
            "Content-Type: text/plain; charset=windows-1252\r\n"
            "Content-Disposition: attachment; filename=\"F6XXX.LOG\"\r\n"
            "Content-Transfer-Encoding: base64\r\n\r\n"
            "UVNP\r\n\r\n"
            "--=_b--\r\n");
  // Two calls must never give the same boundary.
  EXPECT_NE(new_boundary(), new_boundary());
}

// A name wins over the port and is read with blanks trimmed and without case. "aucune" means none,
// and "ssl?" still gives TLS. With no name, 587 gives STARTTLS, 465 TLS, and any other port none.
TEST(SmtpSecurity, ChosenByNameOrElseByPort) {
  const struct Case {
    const char* name;
    int port;
    SmtpSecurity security;
  } cases[] = {
      {"", 25, SmtpSecurity::None},       {"", 587, SmtpSecurity::StartTls},
      {"", 465, SmtpSecurity::Tls},       {"", 2525, SmtpSecurity::None},
      {"tls", 587, SmtpSecurity::Tls},    {" STARTTLS ", 465, SmtpSecurity::StartTls},
      {"aucune", 465, SmtpSecurity::None}, {"ssl?", 465, SmtpSecurity::Tls},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(security_from_name(c.name, c.port), c.security) << c.name << " " << c.port;
    // Each security's own name, read back with port 0, gives the same security, so the port has no
    // say.
    EXPECT_EQ(security_from_name(security_name(c.security), 0), c.security);
  }
}

}  // namespace

#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"

// The moment a message is dated: local wall-clock time and the zone's offset from UTC.
struct MailDate {
  LocalTime local;
  int utc_offset_minutes = 0;  // local time minus UTC
};

// The report mail as the mail window builds it.
struct MailMessage {
  std::string from;
  std::vector<std::string> reply_to;
  std::vector<std::string> to;
  std::vector<std::string> cc;
  std::optional<MailDate> date;
  std::string attachment;  // path of the attached file; empty when nothing is attached
  std::string subject;
  std::vector<std::string> body;  // lines of the plain-text body
};

// A failure to send a message; what() is the text shown to the operator.
class MailError : public std::runtime_error {
 public:
  explicit MailError(const std::string& message) : std::runtime_error(message) {}
};

// Date header value, e.g. "Sun, 06 Dec 2026 21:34:05 +0100".
std::string format_mail_date(const MailDate& date);
// A header value as it may stand in a mail: plain ASCII unchanged, other Windows-1252 text
// as an encoded word.
std::string encode_header_text(const std::string& text);
// Header lines From, Reply-To, To, Cc, Subject and Date ("Name: value", no line end);
// empty lists and a missing date give no line. Throws MailError when an address or the
// subject holds a line break or a NUL, which would let it forge headers or commands.
std::vector<std::string> mail_header_lines(const MailMessage& m);
// File name part of a path: what follows its last "/".
std::string file_name_part(const std::string& path);
// Body lines joined with CR LF.
std::string mail_body_text(const MailMessage& m);
// Every envelope recipient: the To list, then the Cc list.
std::vector<std::string> mail_recipients(const MailMessage& m);

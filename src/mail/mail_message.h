#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/program_texts.h"
#include "ports/clock.h"

struct LanguageTexts;

// The moment a message is dated: local wall-clock time and the zone's offset from UTC.
struct MailDate {
  LocalTime local;
  int utc_offset_minutes = 0;  // local time minus UTC
};

// The report mail as the mail window builds it.
struct MailMessage {
  std::string from;
  std::string from_name;  // the sender's display name; empty: the bare address
  std::vector<std::string> reply_to;
  std::vector<std::string> to;
  std::vector<std::string> cc;
  std::optional<MailDate> date;
  std::string message_id;  // without the angle brackets; empty: no Message-ID line
  std::string attachment;  // path of the attached file; empty when nothing is attached
  std::string subject;
  std::vector<std::string> body;  // lines of the plain-text body
};

// A failure to send a message; what() is the text shown to the operator.
// A keyed error reads in the interface language with text(); the server's last reply, when
// there is one, follows it.
class MailError : public std::runtime_error {
 public:
  explicit MailError(const std::string& message) : std::runtime_error(message) {}
  MailError(Txt which, std::vector<std::string> values, std::string server_reply = {});
  // The operator's text in the language of texts.
  std::string text(const LanguageTexts& texts) const;

 private:
  bool keyed_ = false;
  Txt which_ = Txt::MsgMailFailed;
  std::vector<std::string> values_;
  std::string server_reply_;
};
// The server received the whole message but never confirmed it: it may have been delivered.
class MailUnconfirmed : public MailError {
 public:
  using MailError::MailError;
};
// A login was asked over a connection without encryption: nothing was sent.
class MailLoginInClear : public MailError {
 public:
  using MailError::MailError;
};
// The operator stopped the send.
class MailCancelled : public MailError {
 public:
  using MailError::MailError;
};

// Date header value, e.g. "Sun, 06 Dec 2026 21:34:05 +0100".
std::string format_mail_date(const MailDate& date);
// A header value as it may stand in a mail: plain ASCII unchanged, other Windows-1252 text
// as an encoded word.
std::string encode_header_text(const std::string& text);
// Header lines From, Reply-To, To, Cc, Subject, Date and Message-ID ("Name: value", no line
// end); empty lists, a missing date or id give no line. Throws MailError when an address or
// the subject holds a line break or a NUL, which would let it forge headers or commands,
// and when an address holds a byte outside ASCII, which servers refuse.
std::vector<std::string> mail_header_lines(const MailMessage& m);
// A fresh Message-ID for a message from that address: unique text, "@", its domain.
std::string new_message_id(const std::string& from);
// File name part of a path: what follows its last "/".
std::string file_name_part(const std::string& path);
// Content-Disposition header of the attached file: the name as a quoted string when it is
// plain ASCII, otherwise as UTF-8 per RFC 2231 (a name that is not UTF-8 is read as
// Windows-1252).
std::string attachment_disposition(const std::string& file_name);
// Body lines joined with CR LF.
std::string mail_body_text(const MailMessage& m);
// Every envelope recipient: the To list, then the Cc list.
std::vector<std::string> mail_recipients(const MailMessage& m);

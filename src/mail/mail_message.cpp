/*
 * Turns a MailMessage into the header lines and header values of a mail, and builds MailError
 * texts from language keys. mail_header_lines is the main path. It rejects addresses and a subject
 * holding line breaks or NUL bytes, and addresses with non-ASCII bytes, then formats mailboxes,
 * encoded words and the date. Helpers give the attachment's Content-Disposition, the body text,
 * the envelope recipients, a fresh Message-ID and a path's file name. Header text is encoded as
 * Windows-1252, while attachment names are converted to UTF-8 when they are not UTF-8 already.
 */
#include "mail/mail_message.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "session/session.h"
#include "model/short_date.h"
#include "model/text_util.h"

namespace {

std::string keyed_text(const LanguageTexts& texts, Txt which, const std::vector<std::string>& values,
                       const std::string& server_reply) {
  std::string text = texts.text(which, values);
  if (!server_reply.empty()) text += " " + texts.text(Txt::MsgMailServerSaid, {server_reply});
  return text;
}

// The set is built with an explicit length of 3 so that it includes the NUL byte; a plain literal
// would end before it.
bool breaks_line(const std::string& s) { return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; }

}  // namespace

// what() is fixed here from the default LanguageTexts; text() can rebuild the same message in
// another language from the stored key, values and reply.
MailError::MailError(Txt which, std::vector<std::string> values, std::string server_reply)
    : std::runtime_error(keyed_text(LanguageTexts{}, which, values, server_reply)),
      keyed_(true),
      which_(which),
      values_(std::move(values)),
      server_reply_(std::move(server_reply)) {}

std::string MailError::text(const LanguageTexts& texts) const {
  // An error built from a plain message has no key, so it returns what() unchanged in any
  // language.
  return keyed_ ? keyed_text(texts, which_, values_, server_reply_) : what();
}

namespace {

// The error quotes the text only up to its first break, so the quoted value is itself a single
// line.
void check_safe(const std::string& s) {
  if (breaks_line(s))
    throw MailError(Txt::MsgMailLineBreak,
                    {s.substr(0, s.find_first_of(std::string("\r\n\0", 3)))});
}

// Servers answer "500" to an address with bytes outside ASCII: said before connecting.
void check_address(const std::string& a) {
  check_safe(a);
  for (char c : a)
    if (static_cast<unsigned char>(c) >= 128)
      throw MailError(Txt::MsgMailAccentedAddress, {a});
}

// Each address is checked before it is joined, so one bad entry fails the whole header; entries
// are separated by ", ".
std::string join(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& a : list) {
    check_address(a);
    if (!out.empty()) out += ", ";
    out += a;
  }
  return out;
}

}  // namespace

std::string format_mail_date(const MailDate& d) {
  static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const LocalTime& t = d.local;
  // Day 1 (1 January of year 1) was a Monday.
  const auto weekday = static_cast<int>((day_number(t.date) - 1) % 7);
  // An out-of-range month prints as "Jan" rather than reading outside the table.
  const int month = t.date.month >= 1 && t.date.month <= 12 ? t.date.month : 1;
  // Example: an offset of -90 prints as "-0130", and one of +60 prints as "+0100".
  const int offset = d.utc_offset_minutes < 0 ? -d.utc_offset_minutes : d.utc_offset_minutes;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d %c%02d%02d", days[weekday],
                t.date.day, months[month - 1], t.date.year, t.hour, t.minute, t.second,
                d.utc_offset_minutes < 0 ? '-' : '+', offset / 60, offset % 60);
  return buf;
}

std::string encode_header_text(const std::string& text) {
  bool plain = true;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // A single byte outside printable ASCII turns the whole text into an encoded word; otherwise
    // the text is returned unchanged.
    if (u < 32 || u > 126) plain = false;
  }
  if (plain) return text;
  static const char hex[] = "0123456789ABCDEF";
  std::string out = "=?windows-1252?Q?";
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Inside the encoded word a space becomes "_", the listed characters stay, and every other
    // byte becomes "=" plus two hex digits: "?" becomes "=3F".
    if (u == ' ') {
      out += '_';
    } else if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
               u == '!' || u == '*' || u == '+' || u == '-' || u == '/') {
      out += c;
    } else {
      out += '=';
      out += hex[u >> 4];
      out += hex[u & 15];
    }
  }
  return out + "?=";
}

namespace {

// "Name <address>": an ASCII name as a quoted string, any other as an encoded word.
std::string mailbox(const std::string& name, const std::string& address) {
  check_safe(name);
  if (name.empty()) return address;
  const std::string encoded = encode_header_text(name);
  // An encoded form that differs from the name marks a non-ASCII name. A plain name is quoted
  // instead, with a backslash before each quote or backslash.
  if (encoded != name) return encoded + " <" + address + ">";
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\" <" + address + ">";
}

// Windows-1252 bytes 0x80..0x9F as Unicode; the bytes above are Latin-1.
const char16_t kCp1252High[32] = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

bool is_utf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    if (c >= 0xC2 && c <= 0xDF) extra = 1;
    else if (c >= 0xE0 && c <= 0xEF) extra = 2;
    else if (c >= 0xF0 && c <= 0xF4) extra = 3;
    else if (c >= 0x80) return false;
    // A lead byte whose continuation bytes would run past the end means the text is not UTF-8.
    if (i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += extra + 1;
  }
  return true;
}

std::string as_utf8(const std::string& name) {
  if (is_utf8(name)) return name;
  std::string out;
  for (char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    // Text that is not UTF-8 is read as Windows-1252: bytes 0x80 to 0x9F go through the table, and
    // every other byte becomes the code point of the same value.
    text::append_utf8(out, c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : c);
  }
  return out;
}

}  // namespace

std::vector<std::string> mail_header_lines(const MailMessage& m) {
  std::vector<std::string> lines;
  // The sender is checked even when empty, before any line is built. Each list header appears only
  // when its list has entries.
  check_address(m.from);
  if (!m.from.empty()) lines.push_back("From: " + mailbox(m.from_name, m.from));
  if (!m.reply_to.empty()) lines.push_back("Reply-To: " + join(m.reply_to));
  if (!m.to.empty()) lines.push_back("To: " + join(m.to));
  if (!m.cc.empty()) lines.push_back("Cc: " + join(m.cc));
  check_safe(m.subject);
  // The Subject line is always written, even for an empty subject.
  lines.push_back("Subject: " + encode_header_text(m.subject));
  if (m.date) lines.push_back("Date: " + format_mail_date(*m.date));
  check_safe(m.message_id);
  if (!m.message_id.empty()) lines.push_back("Message-ID: <" + m.message_id + ">");
  return lines;
}

std::string new_message_id(const std::string& from) {
  const auto at = from.rfind('@');
  // Without an "@" the domain is "localhost"; with several, it is the text after the last one.
  const std::string domain = at == std::string::npos ? "localhost" : from.substr(at + 1);
  std::random_device random;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  char unique[64];
  // The unique part is the microseconds since the clock's epoch in hex, followed by two
  // random_device values of eight hex digits each.
  std::snprintf(unique, sizeof unique, "%llx.%08x%08x",
                static_cast<unsigned long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
                random(), random());
  return std::string(unique) + "@" + domain;
}

std::string attachment_disposition(const std::string& file_name) {
  bool plain = true;
  for (char c : file_name) {
    const auto u = static_cast<unsigned char>(c);
    // A quote or backslash also rules out the quoted form, because the name is placed between
    // quotes without escaping.
    if (u < 32 || u > 126 || c == '"' || c == '\\') plain = false;
  }
  if (plain) return "Content-Disposition: attachment; filename=\"" + file_name + "\"";
  static const char hex[] = "0123456789ABCDEF";
  std::string encoded;
  for (char c : as_utf8(file_name)) {
    const auto u = static_cast<unsigned char>(c);
    // RFC 2231 attribute-char: printable ASCII except specials, "*", "'" and "%".
    const bool keep = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                      u == '!' || u == '#' || u == '$' || u == '&' || u == '+' || u == '-' ||
                      u == '.' || u == '^' || u == '_' || u == '`' || u == '|' || u == '~';
    // Bytes outside the kept set, including the UTF-8 bytes of accented letters, become "%" and
    // two hex digits: a space gives "%20".
    if (keep) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += hex[u >> 4];
      encoded += hex[u & 15];
    }
  }
  return "Content-Disposition: attachment; filename*=UTF-8''" + encoded;
}

std::string file_name_part(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // Only "/" counts as a separator: a path without one is returned whole, and a path ending in "/"
  // gives an empty name.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string mail_body_text(const MailMessage& m) {
  std::string out;
  // Every line, the last one included, is followed by CR LF; an empty body gives empty text.
  for (const std::string& line : m.body) out += line + "\r\n";
  return out;
}

std::vector<std::string> mail_recipients(const MailMessage& m) {
  std::vector<std::string> all = m.to;
  // Duplicates are not removed, so an address in both To and Cc appears twice.
  all.insert(all.end(), m.cc.begin(), m.cc.end());
  return all;
}

#include "mail/mail_message.h"

#include <cstdio>

#include "model/short_date.h"

namespace {

bool breaks_line(const std::string& s) { return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; }

void check_safe(const std::string& s) {
  if (breaks_line(s))
    throw MailError("Adresse ou objet du message invalide (saut de ligne) : " +
                    s.substr(0, s.find_first_of(std::string("\r\n\0", 3))));
}

std::string join(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& a : list) {
    check_safe(a);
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
  const int month = t.date.month >= 1 && t.date.month <= 12 ? t.date.month : 1;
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
    if (u < 32 || u > 126) plain = false;
  }
  if (plain) return text;
  static const char hex[] = "0123456789ABCDEF";
  std::string out = "=?windows-1252?Q?";
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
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

std::vector<std::string> mail_header_lines(const MailMessage& m) {
  std::vector<std::string> lines;
  check_safe(m.from);
  if (!m.from.empty()) lines.push_back("From: " + m.from);
  if (!m.reply_to.empty()) lines.push_back("Reply-To: " + join(m.reply_to));
  if (!m.to.empty()) lines.push_back("To: " + join(m.to));
  if (!m.cc.empty()) lines.push_back("Cc: " + join(m.cc));
  check_safe(m.subject);
  lines.push_back("Subject: " + encode_header_text(m.subject));
  if (m.date) lines.push_back("Date: " + format_mail_date(*m.date));
  return lines;
}

std::string file_name_part(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string mail_body_text(const MailMessage& m) {
  std::string out;
  for (const std::string& line : m.body) out += line + "\r\n";
  return out;
}

std::vector<std::string> mail_recipients(const MailMessage& m) {
  std::vector<std::string> all = m.to;
  all.insert(all.end(), m.cc.begin(), m.cc.end());
  return all;
}

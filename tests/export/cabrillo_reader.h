#pragma once
// A reader of Cabrillo 3.0 logs written for this contest, independent of the writer: it reads
// a file as the checkers' software does, line by line, a QSO line as whitespace-separated
// fields after the template
//   QSO: freq mo date       time call          rst exch          call          rst exch
//   QSO: 1800 CW 2026-12-05 2134 F6XXX         599               G3XXX         599 John ABCD 123
// and says why a line cannot be read.
#include <cctype>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace cabrillo_reader {

struct Qso {
  int khz = 0;
  std::string mode;
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0;
  std::string sent_call, sent_rst;
  std::string call, rcvd_rst;
  std::vector<std::string> rcvd_exchange;  // what follows the received report
};

inline bool digits(const std::string& t, std::size_t n) {
  if (t.size() != n) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

inline int number(const std::string& t) { return std::stoi(t); }

// A callsign as log checkers match it: letters, digits and "/" for the portable parts, with
// a letter and a digit somewhere.
inline bool callsign(const std::string& t) {
  bool letter = false, digit = false;
  for (char c : t) {
    if (c >= 'A' && c <= 'Z')
      letter = true;
    else if (c >= '0' && c <= '9')
      digit = true;
    else if (c != '/')
      return false;
  }
  return letter && digit && t.front() != '/' && t.back() != '/';
}

inline bool real_date(int y, int m, int d) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1900 || m < 1 || m > 12 || d < 1) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= (m == 2 && leap ? 29 : days[m - 1]);
}

// The QSO line read, or nullopt with the reason in why.
inline std::optional<Qso> read_qso_line(const std::string& line, std::string& why) {
  std::istringstream in(line);
  std::vector<std::string> f;
  for (std::string t; in >> t;) f.push_back(t);
  auto fail = [&](const std::string& reason) {
    why = reason;
    return std::optional<Qso>();
  };
  if (f.size() < 9) return fail("fewer fields than the template");
  if (f[0] != "QSO:") return fail("not a QSO line");
  Qso q;
  if (!digits(f[1], 4) && !digits(f[1], 5)) return fail("frequency " + f[1]);
  q.khz = number(f[1]);
  if (q.khz < 1800 || q.khz > 2000) return fail("not on 160 m: " + f[1]);
  q.mode = f[2];
  if (q.mode != "CW" && q.mode != "PH" && q.mode != "FM" && q.mode != "RY" && q.mode != "DG")
    return fail("mode " + q.mode);
  const std::string& date = f[3];
  if (date.size() != 10 || date[4] != '-' || date[7] != '-' || !digits(date.substr(0, 4), 4) ||
      !digits(date.substr(5, 2), 2) || !digits(date.substr(8, 2), 2))
    return fail("date " + date + " is not yyyy-mm-dd");
  q.year = number(date.substr(0, 4));
  q.month = number(date.substr(5, 2));
  q.day = number(date.substr(8, 2));
  if (!real_date(q.year, q.month, q.day)) return fail("no such date " + date);
  if (!digits(f[4], 4)) return fail("time " + f[4] + " is not hhmm");
  q.hour = number(f[4].substr(0, 2));
  q.minute = number(f[4].substr(2, 2));
  if (q.hour > 23 || q.minute > 59) return fail("no such time " + f[4]);
  q.sent_call = f[5];
  if (!callsign(q.sent_call)) return fail("sent call " + q.sent_call);
  q.sent_rst = f[6];
  if (!digits(q.sent_rst, 3)) return fail("sent report " + q.sent_rst);
  q.call = f[7];
  if (!callsign(q.call)) return fail("call " + q.call);
  q.rcvd_rst = f[8];
  if (!digits(q.rcvd_rst, 3)) return fail("received report " + q.rcvd_rst);
  q.rcvd_exchange.assign(f.begin() + 9, f.end());
  return q;
}

// A whole log: the header lines "TAG: value" from START-OF-LOG: 3.0 on, the QSO lines, and
// END-OF-LOG: last, every line ended by CR LF. The QSO lines read, or nullopt with the first
// line that cannot be read in why.
inline std::optional<std::vector<Qso>> read_log(const std::string& bytes, std::string& why) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  auto fail = [&](const std::string& reason) {
    why = reason;
    return std::optional<std::vector<Qso>>();
  };
  if (start != bytes.size()) return fail("text after the last line end");
  if (lines.empty() || lines.front() != "START-OF-LOG: 3.0") return fail("no START-OF-LOG: 3.0");
  if (lines.back() != "END-OF-LOG:") return fail("no END-OF-LOG: at the end");
  std::vector<Qso> qsos;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0)
      return fail("line " + std::to_string(i) + " has no tag: " + line);
    for (std::size_t c = 0; c < colon; ++c)
      if (!std::isupper(static_cast<unsigned char>(line[c])) && line[c] != '-')
        return fail("line " + std::to_string(i) + " has no tag: " + line);
    if (line.compare(0, colon, "QSO") != 0) continue;
    std::string reason;
    auto q = read_qso_line(line, reason);
    if (!q) return fail("line " + std::to_string(i) + ": " + reason + ": " + line);
    qsos.push_back(*q);
  }
  return qsos;
}

}  // namespace cabrillo_reader

/*
 * Reads and writes the call-history file. read_history splits the bytes into lines and takes the
 * first line that is neither blank nor a comment as the header, locating the CALL, NAME, CLUB and
 * NUMBER columns in it. Each later line becomes an entry keyed by its upper-cased call.
 * history_text writes the same four columns back, cleaning every value so that none spills into
 * another field.
 */
#include "refdata/call_history.h"

#include <vector>

#include "model/text_util.h"
#include "refdata/master_list.h"

namespace {

// A line with n commas gives n + 1 fields, empty ones included: "F5ABC,Jean,,12" gives F5ABC,
// Jean, an empty field and 12. For the last field comma is npos, so substr takes the rest of the
// line.
std::vector<std::string> split_fields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = line.find(',', start);
    fields.push_back(text::trim(line.substr(start, comma - start)));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

// Longest value kept: the grid's name, club and number cells are never wider.
constexpr std::size_t kMaxValue = 30;

std::string clean(const std::string& value) {
  std::string out = text::one_line(value);
  for (char& c : out)
    if (c == ',') c = ' ';
  return text::trim(out);
}

}  // namespace

HistoryRead read_history(std::string_view bytes) {
  HistoryRead read;
  int col_call = -1, col_name = -1, col_club = -1, col_number = -1;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    if (text::trim(line).empty() || line[0] == '#') continue;
    std::vector<std::string> fields = split_fields(line);
    if (!read.has_header) {
      for (std::size_t i = 0; i < fields.size(); ++i) {
        const int col = static_cast<int>(i);
        const std::string name = text::upper_ascii(fields[i]);
        // When a column name appears twice, the later column wins.
        if (name == "CALL") col_call = col;
        if (name == "NAME") col_name = col;
        if (name == "CLUB") col_club = col;
        if (name == "NUMBER") col_number = col;
      }
      read.has_header = col_call >= 0;
      if (!read.has_header) return read;  // not a call history: nothing else is read
      continue;
    }
    auto field = [&](int col) {
      return col >= 0 && col < static_cast<int>(fields.size())
                 ? text::cut(clean(fields[col]), kMaxValue)
                 : std::string();
    };
    // The call is upper-cased before the test. A line whose call fails it counts as refused, and a
    // later line with the same call replaces the earlier entry.
    std::string call = text::upper_ascii(field(col_call));
    if (!looks_like_call(call)) {
      ++read.refused;
      continue;
    }
    read.stations[call] = HistoryEntry{field(col_name), field(col_club), field(col_number)};
  }
  return read;
}

std::string history_text(const CallHistory& history) {
  std::string out = std::string(kHistoryHeader) + "\r\n";
  for (const auto& [call, e] : history)
    out += clean(call) + "," + clean(e.name) + "," + clean(e.club) + "," + clean(e.number) + "\r\n";
  return out;
}

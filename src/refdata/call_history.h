#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// What the call history knows of a station from earlier contests.
struct HistoryEntry {
  std::string name, club, number;
  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};
// By call, in byte order (the order the file is written in).
using CallHistory = std::map<std::string, HistoryEntry>;

// The call-history file: Windows-1252 text, CR LF, a header line naming the fields
// separated by commas (CALL, NAME, CLUB, NUMBER in any order, letter case ignored, other
// fields skipped), then one station a line. Blank lines and lines starting with "#" are
// skipped.
inline constexpr const char* kHistoryHeader = "CALL,NAME,CLUB,NUMBER";

struct HistoryRead {
  CallHistory stations;
  std::size_t refused = 0;   // lines without a valid call
  bool has_header = false;   // a header line naming CALL was found
};
HistoryRead read_history(std::string_view bytes);
// The file's bytes: the header, then the stations by call. A comma or control character
// inside a value becomes a blank, so that every value reads back in its field.
std::string history_text(const CallHistory& history);

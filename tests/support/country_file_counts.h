#pragma once
// What a country file holds, counted by the plainest reading of its format: a record
// ends at ";", its alias list follows its eighth ":", and the aliases are separated by
// ",". The tests compare the loader with these counts instead of numbers of one edition.
#include <cstddef>
#include <string>
#include <string_view>

struct CountryFileCounts {
  std::size_t records = 0;
  std::size_t aliases = 0;
  std::size_t entity_items = 0;  // records whose primary prefix differs from the one before
};

inline CountryFileCounts count_country_file(std::string_view bytes) {
  CountryFileCounts n;
  std::string previous_prefix;
  std::size_t start = 0;
  for (std::size_t end = bytes.find(';'); end != std::string_view::npos;
       start = end + 1, end = bytes.find(';', start)) {
    std::string_view record = bytes.substr(start, end - start);
    std::size_t colon = std::string_view::npos;
    std::string_view fields[8];
    std::size_t from = 0;
    for (std::string_view& field : fields) {
      colon = record.find(':', from);
      if (colon == std::string_view::npos) break;
      field = record.substr(from, colon - from);
      from = colon + 1;
    }
    if (colon == std::string_view::npos) continue;  // not a record
    ++n.records;
    std::string_view aliases = record.substr(from);
    n.aliases += 1;
    for (char c : aliases) n.aliases += c == ',';
    std::string prefix;
    for (char c : fields[7])
      if (c != '*' && c != ' ' && c != '\t' && c != '\r' && c != '\n') prefix += c;
    if (n.records == 1 || prefix != previous_prefix) ++n.entity_items;
    previous_prefix = prefix;
  }
  return n;
}

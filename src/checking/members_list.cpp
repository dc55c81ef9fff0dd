/*
 * Parses a members CSV into call-to-exchange entries plus a list of refused lines, each with its
 * reason. Each line picks its separator and is split by a small quote-aware scanner. It is then
 * tested in this order: unclosed quote, header, call, field count, repeated call. Line numbers
 * count every line, blank ones included, so refusals point at the file as written.
 */
#include "checking/members_list.h"

#include <algorithm>
#include <optional>

#include "checking/received_logs.h"
#include "import/exchange.h"
#include "import/log_source.h"
#include "model/text_util.h"

namespace {

// The separator of a line: ";" when it has one outside quotes, else ",".
char separator_of(std::string_view line) {
  bool quoted = false;
  for (char c : line) {
    // Quotes toggle the state, so a ';' inside quotes does not choose the separator.
    if (c == '"') quoted = !quoted;
    else if (!quoted && c == ';') return ';';
  }
  return ',';
}

// The fields of one line, or nullopt when a quote is not closed.
std::optional<std::vector<std::string>> fields_of(std::string_view line, char separator) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (quoted) {
      if (c != '"') fields.back() += c;
      else if (at + 1 < line.size() && line[at + 1] == '"') fields.back() += '"', ++at;
      else quoted = false;
    } else if (c == '"' && text::trim(fields.back()).empty()) {
      // A quote opens quoting only when the field so far is blank, and the blanks before it are
      // dropped; a quote anywhere else is kept as text.
      fields.back().clear();
      quoted = true;
    } else if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  if (quoted) return std::nullopt;
  // Fields are converted to Windows-1252 and then trimmed, so any spaces inside quotes are trimmed
  // too.
  for (std::string& f : fields) f = text::trim(import_text::windows1252_of(f));
  return fields;
}

bool has_digit(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

MembersList read_members_list(const std::string& bytes) {
  MembersList list;
  std::string_view rest(bytes);
  // A leading byte order mark is dropped so it does not stick to the first call.
  if (opens_with_bom(rest)) rest.remove_prefix(3);
  std::unordered_map<std::string, int> line_of;
  bool first = true;
  for (int line = 1; !rest.empty(); ++line) {
    // end is the next newline or the end of the text, so a last line without a newline is still
    // read.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view text = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text::trim(text).empty()) continue;
    // Only the first non-blank line can be taken as a header.
    const bool header_place = first;
    first = false;
    const auto fields = fields_of(text, separator_of(text));
    if (!fields) {
      list.refused.push_back({line, MemberFault::UnclosedQuote, 0, {}});
      continue;
    }
    const std::string call = text::upper_ascii((*fields)[0]);
    // The names of the columns: no call has no digit.
    if (header_place && !has_digit(call)) continue;
    // Past the header, a call also needs a digit, so "ABC" on a later line is refused as not a
    // call.
    if (call_fault(call) != CallFault::None || !has_digit(call)) {
      list.refused.push_back({line, MemberFault::NotACall, 0, (*fields)[0]});
      continue;
    }
    if (fields->size() < 4) {
      list.refused.push_back({line, MemberFault::TooFewFields, static_cast<int>(fields->size()), {}});
      continue;
    }
    // The first line with a call wins; a repeat is refused and records that first line's number in
    // count.
    const auto [at, fresh] = line_of.try_emplace(call, line);
    if (!fresh) {
      list.refused.push_back({line, MemberFault::Repeated, at->second, call});
      continue;
    }
    // Any fields past the fourth are ignored here.
    list.members[call] = Exchange{(*fields)[1], (*fields)[2], (*fields)[3]};
  }
  return list;
}

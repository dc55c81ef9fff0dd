/*
 * Turns the text QCommandLineParser prints for --help into a section 1 roff manual page. The first
 * line gives the synopsis after the program's name. The lines up to the first blank one form the
 * description, and the description cut at its first colon or full stop gives the NAME summary.
 * Each later line ending in a colon opens a section whose entries() become .TP items. Every text
 * passes through roff().
 */
#include "app/man_page.h"

#include <sstream>
#include <vector>

namespace {

// Text as roff prints it: backslashes and dashes kept, no line read as a request.
std::string roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  // A line starting with a dot or an apostrophe would be read as a request; the zero-width \& in
  // front keeps it as text.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  // Strips spaces only, not tabs; an all-space line gives an empty string, which the loops take as
  // a blank line.
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One "  term   description" entry of the Options or Arguments list, with its wrapped
// continuation lines (indented further) joined to it.
struct Entry {
  std::string term, description;
};

// Stops at the first blank line and leaves i on it; the caller's ++i then steps past it.
std::vector<Entry> entries(const std::vector<std::string>& lines, size_t& i) {
  std::vector<Entry> list;
  for (; i < lines.size() && !trim(lines[i]).empty(); ++i) {
    const std::string& line = lines[i];
    // Three leading spaces mark a wrapped description; the first line of a list is never a
    // continuation, as there is no entry to join it to.
    const bool continuation = line.rfind("   ", 0) == 0 && !list.empty();
    if (continuation) {
      list.back().description += " " + trim(line);
      continue;
    }
    std::string body = trim(line);
    // The term ends at the first double space: "-v, --version  Displays version" gives the term
    // "-v, --version". A line without one is a term alone.
    size_t gap = body.find("  ");
    if (gap == std::string::npos) {
      list.push_back({body, ""});
    } else {
      list.push_back({body.substr(0, gap), trim(body.substr(gap))});
    }
  }
  return list;
}

}  // namespace

std::string man_page_from_help(const std::string& help_text, const std::string& name,
                               const std::string& version, const std::string& date) {
  std::vector<std::string> lines = lines_of(help_text);
  std::ostringstream page;
  page << ".TH " << name << " 1 \"" << date << "\" \"" << name << " " << version
       << "\" \"User Commands\"\n";
  size_t i = 0;
  std::string usage = lines.empty() ? std::string() : lines[0];
  const std::string usage_word = "Usage: ";
  if (usage.rfind(usage_word, 0) == 0) usage = usage.substr(usage_word.size());
  // The first word is the executable's path and is dropped; name stands in its place in SYNOPSIS.
  size_t space = usage.find(' ');
  std::string usage_rest = space == std::string::npos ? std::string() : usage.substr(space + 1);
  i = 1;
  std::string description;
  for (; i < lines.size() && !trim(lines[i]).empty(); ++i)
    description += (description.empty() ? "" : " ") + trim(lines[i]);
  std::string summary = description.substr(0, description.find_first_of(":."));
  page << ".SH NAME\n" << roff(name) << " \\- " << roff(summary) << "\n";
  page << ".SH SYNOPSIS\n.B " << roff(name) << "\n" << roff(usage_rest) << "\n";
  page << ".SH DESCRIPTION\n" << roff(description) << "\n";
  for (; i < lines.size(); ++i) {
    std::string heading = trim(lines[i]);
    if (heading.empty() || heading.back() != ':') continue;
    heading.pop_back();
    std::string upper;
    // Upper-cases ASCII letters only: "Options" becomes OPTIONS.
    for (char c : heading) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    ++i;
    page << ".SH " << upper << "\n";
    for (const Entry& e : entries(lines, i))
      page << ".TP\n.B " << roff(e.term) << "\n" << roff(e.description) << "\n";
  }
  return page.str();
}

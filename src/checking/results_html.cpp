#include "checking/results_html.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "checking/left_out_text.h"
#include "checking/published_text.h"
#include "checking/ranking.h"
#include "checking/rules_text.h"
#include "session/session.h"
#include "model/text_util.h"
#include "model/operating_system.h"

namespace {

using published::utf8_of_1252;

constexpr const char* kEol = "\r\n";

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::vector<std::string> columns(const LanguageTexts& texts) {
  std::vector<std::string> names;
  std::istringstream in(published::text(texts, Txt::ResultsColumns));
  std::string name;
  while (std::getline(in, name, ';')) names.push_back(name);
  return names;
}

std::string percent(double rate) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", rate);
  return text;
}

void row(std::ostream& out, const std::vector<std::string>& cells, const char* tag) {
  out << "<tr>";
  for (const std::string& c : cells) out << '<' << tag << '>' << escaped(c) << "</" << tag << '>';
  out << "</tr>" << kEol;
}

void write_category(const CheckResults& r, const std::vector<std::size_t>& order, std::size_t& at,
                    const LanguageTexts& texts, std::ostream& out) {
  const char category = r.logs[order[at]].category;
  const std::string heading = category == '?' ? published::text(texts, Txt::ResultsNoCategory)
                                              : published::text(texts, Txt::ResultsCategory, {std::string(1, category)});
  out << "<h2>" << escaped(heading) << "</h2>"
      << kEol << "<table>" << kEol;
  row(out, columns(texts), "th");
  for (int rank = 1; at < order.size() && r.logs[order[at]].category == category; ++at, ++rank) {
    const LogCheck& l = r.logs[order[at]];
    row(out,
        {std::to_string(rank), utf8_of_1252(l.call), utf8_of_1252(l.club), std::to_string(l.raw.qsos),
         std::to_string(l.checked.valid), std::to_string(l.checked.points),
         std::to_string(l.checked.multipliers), std::to_string(l.raw.score),
         std::to_string(l.checked.score), percent(error_rate(l))},
        "td");
  }
  out << "</table>" << kEol;
}

// A file as the page names it: its name alone.
std::string file_name(const std::string& path) {
  return published::utf8_of_name(os::from_path(os::to_path(path).filename()));
}

}  // namespace

void write_results_html(const CheckResults& r, const LanguageTexts& texts, std::ostream& out) {
  const std::string title = published::text(texts, Txt::ResultsTitle);
  out << "<!DOCTYPE html>" << kEol << "<html><head><meta charset=\"utf-8\">"
      << kEol << "<title>" << escaped(title) << "</title>" << kEol
      << "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse;"
         "margin-bottom:1.5em}th,td{border:1px solid #888;padding:.2em .6em}td{text-align:right}"
         "td:nth-child(2),td:nth-child(3){text-align:left}th{background:#eee}"
         "@media print{body{margin:0}h2{break-after:avoid}table{break-inside:auto}}</style>"
      << kEol << "</head><body>" << kEol << "<h1>" << escaped(title) << "</h1>" << kEol;
  out << "<p>" << escaped(rules_text(r.rules, texts)) << "</p>" << kEol;
  out << "<p>"
      << escaped(published::text(texts, Txt::ResultsSummary,
                            {std::to_string(r.logs.size()), std::to_string(r.contacts),
                             std::to_string(r.cross_checked)}))
      << "</p>" << kEol;
  const std::vector<std::size_t> order = ranking(r);
  for (std::size_t at = 0; at < order.size();) write_category(r, order, at, texts, out);
  if (!r.unreadable.empty()) {
    out << "<p>" << escaped(published::text(texts, Txt::ResultsUnreadable)) << "</p><ul>" << kEol;
    for (const UnreadableLog& u : r.unreadable)
      out << "<li>" << escaped(left_out_name(u)) << " : " << escaped(left_out_reason(texts, u)) << "</li>" << kEol;
    out << "</ul>" << kEol;
  }
  for (const ReplacedLog& x : r.replaced)
    out << "<p>" << escaped(published::text(texts, Txt::ResultsReplaced, {utf8_of_1252(x.call), file_name(x.used_file), file_name(x.replaced_file)}))
        << "</p>" << kEol;
  out << "</body></html>" << kEol;
}

/*
 * Writes results.html as one page with its own style sheet. It begins with a note, then gives one
 * table per section of kSections in ranking order. A committee section follows with the summary,
 * the members list, the clock offsets, the left-out and replaced files and the rules. All wording
 * comes from published::text in UTF-8, and every text passes through escaped before it reaches the
 * page.
 */
#include "checking/results_html.h"

#include <cstdio>
#include <sstream>

#include "checking/html_text.h"
#include "checking/left_out_text.h"
#include "checking/published_text.h"
#include "checking/ranking.h"
#include "checking/rules_text.h"
#include "checking/ubn_report.h"
#include "model/language_texts.h"
#include "model/text_util.h"
#include "model/operating_system.h"

namespace {

using html::escaped;
using published::utf8_of_1252;

constexpr const char* kEol = "\r\n";

// The page's look: a table a phone scrolls sideways with the call kept in view, and a
// header a printer repeats on each page.
constexpr const char* kStyle =
    "body{font-family:system-ui,sans-serif;margin:1.5em auto;max-width:84em;padding:0 1em;"
    "line-height:1.4;color:#111}"
    "h1{font-size:1.6em}h2{font-size:1.25em;margin-top:1.6em}h3{font-size:1.05em}"
    ".wide{overflow-x:auto;margin-bottom:1em}"
    "table{border-collapse:collapse}"
    "th,td{border:1px solid #999;padding:.2em .5em;white-space:nowrap}"
    "thead th{background:#e8e8e8;vertical-align:bottom}"
    "td{text-align:right}td.text,th.call{text-align:left}"
    "th.call{position:sticky;left:0;background:#fff;font-weight:normal}"
    "tbody tr:nth-child(even) td,tbody tr:nth-child(even) th.call{background:#f4f4f4}"
    "p.note{font-size:.9em;color:#333}"
    "section.committee{border-top:2px solid #888;margin-top:2em}"
    "li{margin:.2em 0}"
    "@media (max-width:40em){body{margin:.5em;padding:0 .3em;font-size:15px}"
    "th,td{padding:.15em .3em}}"
    "@media print{body{margin:0;max-width:none;font-size:9.5pt}.wide{overflow:visible}"
    "thead{display:table-header-group}tr{break-inside:avoid}h2,h3{break-after:avoid}"
    "a{color:inherit;text-decoration:none}th.call{position:static}}";

// A file as the page names it: its name alone.
std::string file_name_of(const std::string& path) {
  // Only the last path component is shown, made UTF-8 on one line by utf8_of_name.
  return published::utf8_of_name(os::from_path(os::to_path(path).filename()));
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  // An empty part between two ";" is kept, but a trailing ";" adds none, since getline stops at
  // the end.
  for (std::string part; std::getline(in, part, ';');) parts.push_back(part);
  return parts;
}

std::string percent(double rate) {
  char text[32];
  // One decimal, a space and a percent sign ("%%" is printf's literal percent): 6.0 gives "6.0 %".
  std::snprintf(text, sizeof text, "%.1f %%", rate);
  return text;
}

// The page's sections, in their order: the four categories, the listeners, the logs that
// name none.
struct Section {
  char category;
  Txt heading;
  const char* id;
};
// The '?' section takes every category outside A to E, not only '?' itself.
constexpr Section kSections[] = {
    {'A', Txt::ResultsCategoryA, "category-a"}, {'B', Txt::ResultsCategoryB, "category-b"},
    {'C', Txt::ResultsCategoryC, "category-c"}, {'D', Txt::ResultsCategoryD, "category-d"},
    {'E', Txt::ResultsListeners, "listeners"},  {'?', Txt::ResultsNoCategory, "no-category"},
};

void write_ranking(const CheckResults& r, const std::vector<std::size_t>& logs, bool ranked,
                   const LanguageTexts& texts, std::ostream& out) {
  // The headings come from one interface text split at ";". Each row has eleven cells in this
  // order: rank, call, club, four figures, claimed, raw, checked and error rate. They are matched
  // to the headings by position.
  const std::vector<std::string> names = split(published::text(texts, Txt::ResultsColumns));
  out << "<div class=\"wide\"><table>" << kEol << "<thead><tr>";
  for (const std::string& name : names) out << "<th scope=\"col\">" << escaped(name) << "</th>";
  out << "</tr></thead>" << kEol << "<tbody>" << kEol;
  int rank = 0;
  for (std::size_t i : logs) {
    const LogCheck& l = r.logs[i];
    const std::string call = utf8_of_1252(l.call);
    // The rank counts rows within this section, from 1; an unranked row keeps an empty rank cell
    // so the columns stay aligned.
    out << "<tr><td>" << (ranked ? std::to_string(++rank) : "") << "</td>"
        << "<th scope=\"row\" class=\"call\"><a href=\"" << kReportsLink << escaped(ubn_file_name(l.call))
        << "\">" << escaped(call) << "</a></th>"
        << "<td class=\"text\">" << escaped(utf8_of_1252(l.club)) << "</td>";
    // The figures are widened to long long so that one initializer list holds them all.
    for (long long figure : {static_cast<long long>(l.raw.qsos), static_cast<long long>(l.checked.valid),
                             l.checked.points, static_cast<long long>(l.checked.multipliers)})
      out << "<td>" << figure << "</td>";
    // A negative claimed score means none was claimed and is shown as an empty cell.
    out << "<td>" << (l.claimed_score >= 0 ? std::to_string(l.claimed_score) : std::string()) << "</td>"
        << "<td>" << l.raw.score << "</td><td>" << l.checked.score << "</td>"
        << "<td>" << percent(error_rate(l)) << "</td></tr>" << kEol;
  }
  out << "</tbody></table></div>" << kEol;
}

void write_clocks(const CheckResults& r, const LanguageTexts& texts, std::ostream& out) {
  out << "<h3>" << escaped(published::text(texts, Txt::ResultsClocks)) << "</h3>" << kEol;
  std::vector<std::size_t> off;
  // Only logs whose clock_offset is not zero are listed, in ranking order; 5 shows "+5", -3 shows
  // "-3".
  for (std::size_t i : ranking(r))
    if (r.logs[i].clock_offset != 0) off.push_back(i);
  if (off.empty()) {
    out << "<p>" << escaped(published::text(texts, Txt::ResultsNoClock)) << "</p>" << kEol;
    return;
  }
  out << "<div class=\"wide\"><table class=\"clocks\">" << kEol << "<thead><tr>";
  for (const std::string& name : split(published::text(texts, Txt::ResultsClocksColumns)))
    out << "<th scope=\"col\">" << escaped(name) << "</th>";
  out << "</tr></thead>" << kEol << "<tbody>" << kEol;
  for (std::size_t i : off) {
    const int minutes = r.logs[i].clock_offset;
    out << "<tr><th scope=\"row\" class=\"call\">" << escaped(utf8_of_1252(r.logs[i].call))
        << "</th><td>" << (minutes > 0 ? "+" : "") << minutes << "</td></tr>" << kEol;
  }
  out << "</tbody></table></div>" << kEol;
}

void write_left_out(const CheckResults& r, const LanguageTexts& texts, std::ostream& out) {
  out << "<h3>" << escaped(published::text(texts, Txt::ResultsUnreadable)) << "</h3>" << kEol;
  if (r.unreadable.empty()) {
    out << "<p>" << escaped(published::text(texts, Txt::ResultsNoneLeftOut)) << "</p>" << kEol;
  } else {
    out << "<ul class=\"left-out\">" << kEol;
    for (const UnreadableLog& u : r.unreadable)
      out << "<li><code>" << escaped(left_out_name(u)) << "</code> : "
          << escaped(left_out_reason(texts, u)) << "</li>" << kEol;
    out << "</ul>" << kEol;
  }
  // The left-out heading is always written, but the replaced heading appears only when a call sent
  // two files.
  if (r.replaced.empty()) return;
  out << "<h3>" << escaped(published::text(texts, Txt::ResultsReplacedTitle)) << "</h3>" << kEol
      << "<ul>" << kEol;
  for (const ReplacedLog& x : r.replaced)
    out << "<li>"
        << escaped(published::text(texts, Txt::ResultsReplaced,
                                   {utf8_of_1252(x.call), file_name_of(x.used_file),
                                    file_name_of(x.replaced_file)}))
        << "</li>" << kEol;
  out << "</ul>" << kEol;
}

void write_committee(const CheckResults& r, const LanguageTexts& texts, std::ostream& out) {
  out << "<section class=\"committee\" id=\"committee\">" << kEol << "<h2>"
      << escaped(published::text(texts, Txt::ResultsCommittee)) << "</h2>" << kEol;
  out << "<p>"
      << escaped(published::text(texts, Txt::ResultsSummary,
                                 {std::to_string(r.logs.size()), std::to_string(r.contacts),
                                  std::to_string(r.cross_checked)}))
      << "</p>" << kEol;
  out << "<p>"
      << escaped(r.members_listed < 0 ? published::text(texts, Txt::ResultsNoMembers)
                                      : members_read_text(texts, r.members_listed))
      << "</p>" << kEol;
  if (!r.refused_members.empty()) {
    out << "<ul>" << kEol;
    for (const RefusedMember& m : r.refused_members)
      out << "<li>" << escaped(refused_member_text(texts, m)) << "</li>" << kEol;
    out << "</ul>" << kEol;
  }
  write_clocks(r, texts, out);
  write_left_out(r, texts, out);
  out << "<h3>" << escaped(published::text(texts, Txt::ResultsRulesTitle)) << "</h3>" << kEol
      << "<p>" << escaped(rules_text(r.rules, texts)) << "</p>" << kEol << "</section>" << kEol;
}

}  // namespace

void write_results_html(const CheckResults& r, const LanguageTexts& texts, std::ostream& out) {
  const std::string title = published::text(texts, Txt::ResultsTitle);
  out << "<!DOCTYPE html>" << kEol << "<html><head><meta charset=\"utf-8\">" << kEol
      << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">" << kEol
      << "<title>" << escaped(title) << "</title>" << kEol << "<style>" << kStyle << "</style>" << kEol
      << "</head><body>" << kEol << "<h1>" << escaped(title) << "</h1>" << kEol;
  out << "<p class=\"note\">" << escaped(published::text(texts, Txt::ResultsScoresNote)) << "</p>" << kEol;
  // The ranking is computed once and each section filters it, so a section keeps the ranking's
  // order.
  const std::vector<std::size_t> order = ranking(r);
  for (const Section& section : kSections) {
    std::vector<std::size_t> logs;
    for (std::size_t i : order)
      if (r.logs[i].category == section.category ||
          (section.category == '?' && (r.logs[i].category < 'A' || r.logs[i].category > 'E')))
        logs.push_back(i);
    // A section without logs gets no heading.
    if (logs.empty()) continue;
    out << "<h2 id=\"" << section.id << "\">" << escaped(published::text(texts, section.heading))
        << "</h2>" << kEol;
    // Only the no-category section goes unranked, and it comes with a note on why.
    const bool ranked = section.category != '?';
    if (!ranked)
      out << "<p>" << escaped(published::text(texts, Txt::ResultsNoCategoryWhy)) << "</p>" << kEol;
    write_ranking(r, logs, ranked, texts, out);
  }
  write_committee(r, texts, out);
  out << "</body></html>" << kEol;
}

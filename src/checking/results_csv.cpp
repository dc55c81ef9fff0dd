/*
 * Writes results.csv in ranking order. Every text goes through csv_text_field, which converts it
 * to UTF-8, keeps it from running as a formula and quotes it only where needed.
 */
#include "checking/results_csv.h"

#include "checking/published_text.h"
#include "checking/ranking.h"
#include "model/text_util.h"

namespace {

// What a spreadsheet reads as the start of a formula (or of a cell it rewrites), also
// after blanks it may drop.
bool runs_as_formula(std::string_view text) {
  // Leading spaces are skipped because a spreadsheet may drop them; a text of spaces alone is not
  // a formula.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  switch (text[first]) {
    case '=': case '+': case '-': case '@': case '\t': case '\r': case '\n': return true;
    default: return false;
  }
}

}  // namespace

std::string csv_text_field(std::string_view utf8) {
  // The "'" comes before quoting, so "=1+1" becomes "'=1+1", and "-5,2" is written as "'-5,2"
  // inside quotes.
  std::string text = runs_as_formula(utf8) ? "'" : "";
  text += utf8;
  // A field is quoted when it holds a quote, either separator or a line break; "," counts too
  // though the file uses ";".
  if (text.find_first_of("\";,\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

void write_results_csv(const CheckResults& results, std::ostream& out) {
  std::string mark;
  // U+FEFF encoded as UTF-8 is the byte-order mark, written once before the header line.
  text::append_utf8(mark, U'\uFEFF');
  out << mark << "category;call;club;qsos;valid;points;multipliers;raw_score;checked_score\r\n";
  const auto text = [](const std::string& windows1252) {
    // Only the category, call and club pass through here; the figures are written as bare numbers.
    return csv_text_field(published::utf8_of_1252(windows1252));
  };
  for (std::size_t i : ranking(results)) {
    const LogCheck& l = results.logs[i];
    out << text(std::string(1, l.category)) << ';' << text(l.call) << ';' << text(l.club) << ';'
        << l.raw.qsos << ';' << l.checked.valid << ';' << l.checked.points << ';'
        << l.checked.multipliers << ';' << l.raw.score << ';' << l.checked.score << "\r\n";
  }
}

#include "logging/entry_keys.h"
#include "logging/entry_rules.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/short_date.h"
#include "model/text_util.h"

namespace {

using C = QsoTable::Column;

// Day number of a date cell; 0 for a day number "1"/"2" or any other text.
long long date_or_zero(const std::string& cell) {
  auto d = parse_short_date(cell);
  return d ? day_number(*d) : 0;
}

// A field of one or two digits; -1 otherwise.
int small_number(std::string_view v) {
  if (v.empty() || v.size() > 2) return -1;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

int read_time_of_day(const std::string& cell) {
  std::string t = text::trim(cell);
  std::string_view v = t;
  auto colon = v.find(':');
  if (colon == std::string_view::npos) return -1;
  int h = small_number(v.substr(0, colon));
  std::string_view rest = v.substr(colon + 1);
  auto seconds = rest.find(':');
  int m = small_number(rest.substr(0, seconds));
  if (seconds != std::string_view::npos) {
    int sec = small_number(rest.substr(seconds + 1));
    if (sec < 0 || sec > 59) return -1;
  }
  if (h < 0 || h > 23 || m < 0 || m > 59) return -1;
  return h * 60 + m;
}

bool time_text_complete(const std::string& text) {
  return text.size() == 5 && text.find(' ') == std::string::npos;
}

void check_typed_day(Session& s, LogView& view, int row) {
  const QsoTable& g = s.Grille;
  std::string t = text::trim(g.cell(C::Day, row));
  if (t != "1" && t != "2") {
    view.beep();
    view.showError(s.textes.text(Txt::MsgDayOneOrTwo));
  } else if (row > 1 && t == "1" && g.cell(C::Day, row - 1) == "2") {
    view.beep();
    view.showError(s.textes.text(Txt::MsgDayBeforePrevious));
  }
}

void check_typed_time(Session& s, LogView& view, int row) {
  QsoTable& g = s.Grille;
  int minutes = read_time_of_day(g.cell(C::Time, row));
  if (minutes < 0) {
    view.beep();
    view.showError(s.textes.text(Txt::MsgTimeInvalid));
    g.setCol(C::Time);
    return;
  }
  // A contact above without a readable time (one inserted and not yet typed) gives
  // nothing to compare with: the typed time stands.
  int prev = row > 1 ? read_time_of_day(g.cell(C::Time, row - 1)) : -1;
  // An earlier time is right only after midnight, when this row's date is later.
  if (prev >= 0 && minutes < prev &&
      date_or_zero(g.cell(C::Day, row)) <= date_or_zero(g.cell(C::Day, row - 1))) {
    view.beep();
    view.showError(s.textes.text(Txt::MsgTimeBeforePrevious));
    // Leaving the cell and coming back reopens the editor on the time.
    g.setCol(C::Call);
    g.setCol(C::Time);
    return;
  }
  g.setCol(C::Call);
}

#pragma once
#include <string>

struct ContestStats;
struct LanguageTexts;

// The figures for scripts: one "key<TAB>value..." line each, English keys whatever the
// interface language, lines ended by LF (a terminal's text, not a file of the program):
// contacts, dupes, points, multipliers, score, best_10min and best_60min (rate and
// "YYYY-MM-DD HH:MM" of its start, "-" when no contact has a time), then one "hour" line
// per UTC hour with contacts ("YYYY-MM-DD HH", contacts, points, new multipliers), and when
// dated contacts lie outside the contest days an "outside_days" line (how many, then their
// QSO numbers separated by commas).
std::string stats_lines(const ContestStats& stats);

// The plot's note on the dated contacts outside the contest days, in the interface
// language: how many, and the QSO numbers of the first of them; empty when there are none.
std::string outside_days_text(const LanguageTexts& texts, const ContestStats& stats);

#pragma once
#include <string>

struct ContestStats;

// The figures for scripts: one "key<TAB>value..." line each, English keys whatever the
// interface language, lines ended by LF (a terminal's text, not a file of the program):
// contacts, dupes, points, multipliers, score, best_10min and best_60min (rate and
// "YYYY-MM-DD HH:MM" of its start, "-" when no contact has a time), then one "hour" line
// per UTC hour with contacts ("YYYY-MM-DD HH", contacts, points, new multipliers).
std::string stats_lines(const ContestStats& stats);

#pragma once
#include <string>
#include <vector>

struct Session;

// What a screen reader says of the contest loop, in the interface language (Station.langue:
// 1 French, 2 English, 3 German, 4 Dutch, 5 Hungarian; any other code French). The window
// only exposes these texts; they are built here from the log.

// The name of a grid column as spoken (QsoTable::Column), and of a row ("QSO 12").
std::string spoken_column(int langue, int column);
std::string spoken_row(int langue, const std::string& qso_nr);

// After Enter on a call: a duplicate ("F5ABC, DUPE, 0 points"), or what the program filled
// in (the cells of filled, from the history when from_history), an unknown club, the
// country and the points.
std::string spoken_after_call(const Session& s, int row, const std::vector<int>& filled,
                              bool from_history);
// After Enter on a club the club list lacks.
std::string spoken_unknown_club(int langue, const std::string& club);
// The score: points, multipliers and their product.
std::string spoken_score(const Session& s);
// The partial-call matches, for the call cell ("matches: F5ABC, F5ABD").
std::string spoken_matches(const Session& s);

// Names a screen reader gives to parts of the log window that show no caption of their own.
enum class SpokenLabel {
  QsoLog,        // the QSO grid
  PartialCalls,  // the strip of partial-call matches
  SayScore,      // the command that says the score
  SayMatches,    // the command that says the partial-call matches
  Worked,        // after a club of the clubs table already worked
};
std::string spoken_label(int langue, SpokenLabel which);

// The sentences of one key are joined in the display for the window to expose.
void announce(Session& s, const std::string& sentence);

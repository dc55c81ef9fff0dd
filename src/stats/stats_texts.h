#pragma once
#include <string>
#include <vector>

// The texts of the live rate and of the statistics window in the interface language
// (Station.langue: 1 French, 2 English, 3 German, 4 Dutch, 5 Hungarian; any other code
// French).
enum class StatsText {
  RateLine,          // %1 and %2 contacts per hour over 10 and 60 minutes, %3 since the last
  RateLineDeferred,  // the same at the last typed time %3
  Title,             // window title and menu item
  Contacts,
  Dupes,
  Points,
  NewMultipliers,
  Multipliers,
  Score,
  Best10,  // %1 contacts per hour from %2
  Best60,
  Day,
  UtcHour,
  DayTotal,  // %1 the date
  SavePicture,
  Close,
  PictureSaved,   // %1 the file
  PictureFailed,  // %1 the file
  ContactsPer10,
  SaveLogFirst,
  kCount
};

// The text with %1, %2, ... replaced by the values in order.
std::string stats_text(int langue, StatsText which, const std::vector<std::string>& values = {});

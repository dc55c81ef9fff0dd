#pragma once
// The steps of the grid's key handling, shared by the files of the entry rules.

#include <string>

class LogView;
struct Session;

// Space as a field separator in the current column (the caller has checked that it is one).
void space_key(Session& s, LogView& view);
// Enter: checks of the current column, then the next missing field or the completion.
void enter_key(Session& s, LogView& view);

// Checks of a day number typed into column 0 of the row, and of a complete time typed
// into column 1 (which moves the cursor on to the call when the time is right).
void check_typed_day(Session& s, LogView& view, int row);
void check_typed_time(Session& s, LogView& view, int row);
// A time cell with all of HH:MM typed: five characters, none of them a blank.
bool time_text_complete(const std::string& text);

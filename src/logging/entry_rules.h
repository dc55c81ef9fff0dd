#pragma once
#include <string>

class LogView;
struct Session;

// Keys of the grid that its key-down handler looks at.
// PickMatch (F12) takes the first partial-call match into the call cell; BackTab is
// Shift+Tab.
enum class GridKey { Other, Tab, BackTab, Down, F11, AltW, PickMatch };

// True when the operator types into the cell: every column but the QSO number, points and
// mark, except the day and time of the entry row in real-time entry, which the clock keeps.
// The day and time of every other row (an inserted contact, an older one) are typed.
bool typed_cell(const Session& s, int col, int row);

// Key down in the grid, before the grid's own navigation. True when the key is used up.
bool GrilleKeyDown(Session& s, LogView& view, GridKey key);

// What became of a typed character.
struct KeyPressResult {
  char key;       // the character to enter (letters turned into capitals)
  bool consumed;  // true: the key acted as a command and enters nothing
};
// A character typed in the grid, before it reaches the cell (Enter is '\r').
KeyPressResult GrilleKeyPress(Session& s, LogView& view, char key);

// The text of the cell being edited changed (and once more when its editor closes).
void GrilleSetEditText(Session& s, LogView& view, int col, int row, const std::string& text);

// Edit mask of a cell: the time column takes "00:00;1;_", the others none.
std::string GrilleGetEditMask(int col, int row);

// The cell editor closed. Every change the operator made has already reached the cells and
// marked the log changed (GrilleSetEditText): closing the editor, as opening a menu or
// leaving the cell does, marks nothing by itself. A logged contact changed in it is counted
// again with the whole log (Recompte); a logged contact's time left unreadable gets back the
// time it had. True when that changed what the window shows.
bool GrilleEditorClosed(Session& s);

// F11 / Alt+W: empties call, exchange, points and mark of the current row.
void Efface_saisie(Session& s);

// A time of day "HH:MM" (one or two digits each, seconds allowed) read as minutes of the
// day; -1 when it is not a valid time.
int read_time_of_day(const std::string& text);

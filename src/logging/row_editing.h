#pragma once

class LogView;
struct Session;

// Opens an empty contact (report "599") above the current row and renumbers the log.
void InsererClick(Session& s, LogView& view);
// After confirmation, removes the row at the bottom of the selection, renumbers and
// recomputes the score. Nothing happens on the entry row.
void SupprimerClick(Session& s, LogView& view, int selection_bottom);

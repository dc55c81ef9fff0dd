#pragma once
#include <string>

#include "ports/clock.h"

class LogView;
class QsoTable;
struct Session;

// Caption of the log window: title, subtitle, work file and QSO count.
void Affiche_titre(Session& s);
// Appends a new entry row after a completed contact; the caller writes the work file. In
// real-time entry the new row is dated at once (date_entry_row), so a contact typed
// before the next clock tick still gets the day.
void Ajouter1Click(Session& s, LogView& view);
// Real-time entry: the entry row (the last one) takes the current UTC time "HH:MM" and
// the day, as the clock's tick writes them.
void date_entry_row(Session& s);
// Rebuilds the worked-clubs table from columns 0, 6 and 9, then the clubs panel.
void Recalcule_multis(Session& s);
// Refills the clubs panel: every club of the list, "-" after those worked today.
void Affiche_clubs(Session& s);
// The UTC moment of a local time, offset_minutes added; the date follows across midnight.
LocalTime utc_of(const LocalTime& local, int offset_minutes);
// Current UTC time "HH:MM:SS" from local time and the station's offset in minutes.
std::string Heure_UTC(const Clock& clock, int offset_minutes);
// Current UTC date in the short date format, so a contact's day goes with its UTC time.
std::string Date_UTC(const Clock& clock, int offset_minutes);
// Whether a contact is logged: a row above the entry row holds a call.
bool has_contacts(const QsoTable& g);
// Empties the log to the header row and one entry row numbered "1".
void reset_log(Session& s);

#pragma once
#include <string>
#include <string_view>

#include "import/imported_log.h"

class QsoTable;
struct Session;

// An imported contact written into row r of the log table as a typed one is: the day as a
// date, the time, the QSO number r, the call, the report, the name, club and club number on
// one line each. Whoever brings a log in (the import, the committee's check) lays its rows
// here, so that the same contacts count the same.
void lay_contact_row(QsoTable& g, int r, const ImportedContact& c);

// The cells lay_contact_row writes, each from its text: a reader of many contacts with the
// same texts makes each cell once.
enum class LaidText { Call, Rst, Name, Club, Nr };
std::string laid_cell(LaidText which, std::string_view text);
std::string laid_time(int minutes);

// The club check of a typed contact run on every laid row (the duplicates known first, as
// when typed): a club of the list as the list writes it, another marked unknown with its
// "*", so that the rows score what the same contacts typed would. A club already marked is
// left alone. The status line is kept.
void check_laid_clubs(Session& s);

#pragma once
#include <string>

struct Session;

// Duplicate check of the current row against the rows above it: true when the contact is
// not a duplicate. Name, club and club number are copied from earlier contacts with the
// same call; a contact with the same call on the same contest day as an earlier one (a day
// number and the date it stands for are one day) gets "*DUPE*"
// and "0" points, and on the entry row the status line names the earlier QSO number.
bool Controle_doublon(Session& s, const std::string& call, const std::string& day);
// Whether row r repeats an earlier contact: the same call on the same contest day. Nothing
// is copied or shown.
bool repeats_earlier_contact(const Session& s, int r);

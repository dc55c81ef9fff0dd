#pragma once
#include <cstddef>
#include <ostream>
#include <string_view>

struct Session;

// One field of a QSO line: the text cut or padded with blanks to width, then one blank.
void Champ_cabrillo(std::ostream& out, std::string_view text, std::size_t width);
// Writes the Cabrillo log to out: the header, then one QSO line per contact with a date and a
// time (see contact_moment), its call columns as wide as the longest call.
void write_cabrillo(const Session& s, std::ostream& out);
// Sets Chemin_cabrillo (Base_export + ".LOG") and writes the file safely; throws IoError.
void Export_Cabrillo(Session& s);

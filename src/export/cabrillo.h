#pragma once
#include <cstddef>
#include <ostream>
#include <string_view>

struct Session;

// One field of a QSO line: the text cut or padded with blanks to width, then one blank.
void Champ_cabrillo(std::ostream& out, std::string_view text, std::size_t width);
// Writes the Cabrillo log to out.
void write_cabrillo(const Session& s, std::ostream& out);
// Sets Chemin_cabrillo (Base_export + ".LOG") and writes the file safely; throws IoError.
void Export_Cabrillo(Session& s);

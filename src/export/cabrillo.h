#pragma once
#include <ostream>

struct Session;

// Writes the Cabrillo log to out.
void write_cabrillo(const Session& s, std::ostream& out);
// Sets Chemin_cabrillo (Base_export + ".LOG") and writes the file safely; throws IoError.
void Export_Cabrillo(Session& s);

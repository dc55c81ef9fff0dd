#pragma once
#include <ostream>

struct Session;

// Writes the ADIF file (header, then one record per contact row with a date and a time, see
// contact_moment) to out.
void write_adif(const Session& s, std::ostream& out);
// Writes Base_export + ".ADI" safely; throws IoError.
void Export_ADIF(const Session& s);

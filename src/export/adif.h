#pragma once
#include <ostream>

struct Session;

// Writes the ADIF file (header, then one record per contact row) to out.
void write_adif(const Session& s, std::ostream& out);
// The contacts (rows with a call) the ADIF file leaves out for want of a real date or time.
int adif_contacts_left_out(const Session& s);
// Writes Base_export + ".ADI" safely; throws IoError.
void Export_ADIF(const Session& s);

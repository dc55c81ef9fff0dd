#pragma once
#include <istream>

#include "import/imported_log.h"

// Reads an ADIF 3 file (.adi), this program's own export or another logger's: the header,
// if any, up to <EOH>, then records of <NAME:length>value fields, each closed by <EOR>.
// A contact takes CALL, QSO_DATE, TIME_ON, RST_RCVD, NAME, and the club and number from
// SRX_STRING ("JEAN ALPHA-CW 12") and SRX; the station data come from STATION_CALLSIGN,
// OPERATOR, MY_NAME, MY_STREET, MY_CITY and the like. A record for another band (BAND or
// FREQ) or mode is left out. Reads the stream once, keeping no more of it than one record.
ImportRead read_adif_log(std::istream& in);

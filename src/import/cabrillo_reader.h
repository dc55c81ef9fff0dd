#pragma once
#include <istream>

#include "import/imported_log.h"

// Reads a Cabrillo 3.0 log: the header's station data (CALLSIGN, OPERATORS, NAME,
// ADDRESS..., CLUB, CATEGORY...) and its QSO lines, in this program's own fixed columns or
// as other loggers write them (fields separated by any blanks, an exchange of any width:
// "QSO: 1830 CW 2026-12-05 2005 F6XXX 599 JEAN ABCD 12 g3xxx 599 JOHN EFGH 7"). A QSO line
// off 160 m or off CW is left out. A log must end with END-OF-LOG:, or it is refused as
// cut. Reads the stream once, a line at a time.
ImportRead read_cabrillo_log(std::istream& in);

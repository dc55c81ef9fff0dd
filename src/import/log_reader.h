#pragma once
#include <istream>
#include <string>

#include "import/imported_log.h"

// Reads a log of another program, or of an earlier export, from its contents: a Cabrillo
// log opens with START-OF-LOG:, anything else is read as ADIF (which refuses a file that is
// neither). The stream must allow going back to its start.
ImportRead read_log(std::istream& in);
// The same from a file; a file that cannot be opened is refused as unreadable.
ImportRead read_log_file(const std::string& path);

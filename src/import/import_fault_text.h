#pragma once
#include <cstddef>

#include "import/imported_log.h"
#include "model/program_texts.h"

// The text that says why a file is refused; "%1" in it stands for the line.
inline Txt import_fault_text(ImportFault fault) {
  static constexpr Txt kByFault[] = {Txt::ImportNoContact,      Txt::ImportNotALog,
                                     Txt::ImportBinaryData,     Txt::ImportBadTag,
                                     Txt::ImportLengthPastEnd,  Txt::ImportTruncatedRecord,
                                     Txt::ImportTruncatedLog,   Txt::ImportTooManyRecords,
                                     Txt::ImportNoContact,      Txt::ImportUnreadable,
                                     Txt::ImportUtf16};
  return kByFault[static_cast<std::size_t>(fault)];
}

#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "model/short_date.h"

// What a reader of another program's log hands back: the station data it names, the
// contacts it could read and the records it left out, each with the line of the file where
// it starts. Texts are Windows-1252 bytes, as everywhere in the core. A reader writes
// nothing and touches no log.

// The station data a log names; an empty text is a value the log does not give.
struct ImportedStation {
  std::string indicatif, operateur, nom, prenom, club, nr_club, classe;
  std::string rue, ville, zip, pays, email;
  std::string power;  // a Cabrillo CATEGORY-POWER (HIGH, LOW, QRP) when no category is named
  std::string claimed_score;  // a Cabrillo CLAIMED-SCORE, as written
};

struct ImportedContact {
  int line = 0;  // of the record or QSO line
  Date day;
  int minutes = 0;  // of the UTC day
  std::string call, rst, name, club, nr;
};

// Why a record of the log is not among the contacts.
enum class LeftOut {
  NoCall,           // no call, or a text that is not one
  BadDate,          // no date, or not a real one
  BadTime,          // no time, or not a real one
  OtherBandOrMode,  // not a 160 m CW contact
  OutsideDays,      // outside the two contest days
};

struct LeftOutRecord {
  int line = 0;
  LeftOut why = LeftOut::NoCall;
};

// How the file was written: a Cabrillo line holds the name and "club nr" in ten columns
// each, which may cut them.
enum class LogFormat { Adif, Cabrillo };

struct ImportedLog {
  LogFormat format = LogFormat::Adif;
  ImportedStation station;
  std::vector<ImportedContact> contacts;
  std::vector<LeftOutRecord> left_out;
};

// Why a whole file is refused: nothing of it is imported.
enum class ImportFault {
  None,
  NotALog,          // neither ADIF nor Cabrillo
  BinaryData,       // a byte no text file holds
  BadTag,           // an ADIF tag that cannot be read
  LengthPastEnd,    // an ADIF value longer than what is left of the file
  TruncatedRecord,  // an ADIF record without its <EOR>
  TruncatedLog,     // a Cabrillo log without its END-OF-LOG: line
  TooManyRecords,   // more records than any contest log holds
  NoContact,        // nothing to import
  Unreadable,       // the file cannot be read (see detail)
  Utf16Text,        // text in UTF-16, which no logger's export uses
};

// A refused file: the fault, the line (and for ADIF the record number) where it shows, and
// for some faults a text of the file.
struct ImportError {
  ImportFault fault = ImportFault::None;
  int line = 0;
  int record = 0;
  std::string detail;
};

// The most records a file may hold: twice the longest log the program keeps up with.
inline constexpr std::size_t kMaxImportRecords = 100'000;

// The result of reading a log: the log, or the error that refuses it.
struct ImportRead {
  ImportedLog log;
  ImportError error;
  bool ok() const { return error.fault == ImportFault::None; }
};

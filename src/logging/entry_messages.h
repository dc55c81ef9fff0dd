#pragma once
#include <string>

// Status-line messages of the entry checks, in the interface language (Station.langue: 1
// French, 2 English, 3 German, 4 Dutch, 5 Hungarian; any other code French).
enum class EntryMessage {
  NotACall,     // %1: a call without the shape of a callsign, not scored
  TimeMissing,  // %1: the QSO number of a contact with no readable time
};

// The text of a message, "%1" replaced by value.
std::string entry_message(int langue, EntryMessage which, const std::string& value);

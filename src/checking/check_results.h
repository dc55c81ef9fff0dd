#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "checking/check_rules.h"
#include "checking/received_contacts.h"
#include "import/imported_log.h"

// What the cross-check found, log by log and contact by contact. Texts are Windows-1252.

enum class Outcome : std::uint8_t {
  Confirmed,       // the other station's log has it
  NotChecked,      // the other station sent no log, and others worked it too
  Nil,             // the other station sent a log without it
  BustedCall,      // the other station logged this one then, under a call this log has wrong
  BustedExchange,  // the name, club or number differs from what the station sent
  Unique,          // a call in this log only, of a station that sent no log
  Dupe,            // a repeat, by the program's own duplicate rule
};

// The reason word of an outcome in the reports ("NIL", "BUSTED-CALL"...); empty for a
// contact that is not listed.
const char* outcome_word(Outcome o);

// Where a contact is in the logs: which log, which of its contacts.
struct ContactRef {
  int log = -1;
  int contact = -1;
  bool valid() const { return log >= 0; }
};

// A station's exchange: what it sent, or what another station copied.
struct Exchange {
  std::string name, club, nr;
  friend bool operator==(const Exchange&, const Exchange&) = default;
};

// The parts of an exchange, each judged apart: a log that does not hold a part (a logger
// that keeps the name alone) is not judged on it, and a part no one knows is not judged.
enum ExchangePart { kName, kClub, kNr, kExchangeParts };
using PartFlags = std::array<bool, kExchangeParts>;

// One per contact of every log: kept small, a contest has a million.
struct ContactCheck {
  Outcome outcome = Outcome::Confirmed;
  bool sent_from_members = false;
  bool removed = false;  // the rules take it out of the score
  // The other log's entry of the contact, when it has one. BustedCall: the call the
  // contact was made with is that log's.
  ContactRef other;
  std::shared_ptr<const Exchange> sent;  // BustedExchange: what the station sent (shared by its copies)
  int agreeing = 0, copies = 0;  // BustedExchange by consensus: logs that agreed, of those that copied
  int first_row = 0;             // Dupe: the QSO number it repeats
};

// A log's figures as the program's scoring counts them.
struct LogScore {
  int qsos = 0;               // contacts in the log
  int valid = 0;              // contacts that score points
  long long points = 0;
  int multipliers = 0;
  long long score = 0;
  friend bool operator==(const LogScore&, const LogScore&) = default;
};

struct StationLog {
  std::string file;  // path, as the system names it
  std::string call;  // the header's call, else the file's name
  LogFormat format = LogFormat::Adif;
  ImportedStation station;
  std::vector<ReceivedContact> contacts;  // their texts in the check's TextPool
};

struct LogCheck {
  std::string call, file, club;
  // 'A' to 'E' from the log, else from the members list; '?' when neither gives it (ranked
  // after the categories). 'E' is the listeners'.
  char category = '?';
  long long claimed_score = -1;  // the log's header's, -1 when it gives none
  bool is_listener() const { return category == 'E'; }
  int clock_offset = 0;    // minutes this log's clock was ahead of its partners'
  PartFlags judged{};      // the parts of the exchange its copies were judged on
  std::vector<ContactCheck> contacts;  // in the order of the log's contacts
  LogScore raw, checked;
  long long penalty_points = 0;
  int caused_nil = 0, caused_busted = 0;  // entries of other logs that point at this station
  // The other logs (listeners' too) whose entries of this station the check lists, each
  // with its count: those that miscopied its call or exchange, those whose contact with it
  // is not in its log.
  std::map<std::string, int> miscopied_by, missing_from;
};

// Why a file of the folder is not checked.
enum class FileSkip {
  NotALog,         // the readers refused it: error says why
  BadCall,         // the call it would be ranked under is not a call: call_fault says why
  Folder,          // a folder
  Hidden,          // a hidden file (its name starts with ".")
  Fifo,            // a named pipe: never opened, as reading it could wait for ever
  Device,          // a device (through a link named like a log): never opened
  Socket,          // a socket
  LinkLoop,        // a symbolic link that leads back to itself
  DanglingLink,    // a symbolic link to nothing
  Unreachable,     // the system cannot tell what it is: detail holds its reason
  EarlierResults,  // the results of an earlier check (results.csv, results.html, ubn/)
};

// Why a call is not one a station can be ranked and reported under.
enum class CallFault {
  None,
  Empty,         // no call in the header, and the file's name gives none
  TooLong,       // more characters than any call has
  Control,       // a control character (a line break...)
  NotCallText,   // a blank, or a character no call holds
};

// A file of the folder that is not checked, with its reason.
struct UnreadableLog {
  std::string file;
  ImportError error;
  FileSkip skip = FileSkip::NotALog;
  CallFault call_fault = CallFault::None;
  std::string detail;   // BadCall: the call refused, cut short; Unreachable: the system's reason (UTF-8)
  std::size_t call_length = 0;  // BadCall: the length of the call refused
};

// Why a line of the members list gives no member.
enum class MemberFault {
  TooFewFields,   // fewer than the four fields: count says how many
  NotACall,       // the first field is not a call: text holds it
  UnclosedQuote,  // a quoted field without its closing quote
  Repeated,       // the call was on an earlier line: count holds that line
};

struct RefusedMember {
  int line = 0;
  MemberFault why = MemberFault::TooFewFields;
  int count = 0;
  std::string text;  // Windows-1252
};

// Two files from one call: the later one is used.
struct ReplacedLog {
  std::string call, used_file, replaced_file;
};

struct CheckResults {
  CheckRules rules;
  std::vector<StationLog> station_logs;  // the logs checked, in call order
  TextPool texts;                        // the texts of their contacts
  std::vector<LogCheck> logs;            // the same order
  std::vector<UnreadableLog> unreadable;
  std::vector<ReplacedLog> replaced;
  long long contacts = 0;       // every contact of the logs checked
  long long cross_checked = 0;  // contacts whose other station sent a log
  int members_listed = -1;      // members read from the members list; -1: none was given

  // A BustedCall's right call: the call of the log that holds the contact.
  const std::string& right_call(const ContactCheck& c) const {
    return station_logs[static_cast<std::size_t>(c.other.log)].call;
  }
  std::vector<RefusedMember> refused_members;  // its lines that gave no member
};

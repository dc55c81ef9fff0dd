#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "checking/check_results.h"

// The moments of the contacts, per log, with each log's clock offset taken off.
using Moments = std::vector<std::vector<long long>>;

// Per log and contact, a yes or no: the duplicates, the busted calls.
using Flags = std::vector<std::vector<bool>>;

// The contacts of all the logs, indexed for the cross-check, duplicates included: a station
// that logged a contact twice may have the other station's entry beside the second only.
// A listener's log (listener[log]) is left out: it neither confirms nor denies a contact.
class ContactIndex {
 public:
  ContactIndex(const std::vector<StationLog>& logs, const std::vector<bool>& listener);

  // The log sent by a call, or -1.
  int log_of(const std::string& call) const;
  // The contacts of a log with a worked call (none: an empty list).
  const std::vector<int>& worked_by(int log, const std::string& call) const;
  // Every entry of a worked call, in all the logs (in order of moment once sorted).
  const std::vector<ContactRef>& entries_of(const std::string& call) const;
  // Whether a worked call is in that log only.
  bool only_in(const std::string& call, int log) const;
  // The calls a log worked, each once.
  const std::unordered_map<std::string, std::vector<int>>& worked_calls(int log) const {
    return by_worked_[static_cast<std::size_t>(log)];
  }

 private:
  std::unordered_map<std::string, int> log_of_call_;
  std::vector<std::unordered_map<std::string, std::vector<int>>> by_worked_;
  std::unordered_map<std::string, std::vector<ContactRef>> entries_;
  std::unordered_set<std::string> in_many_logs_;
  friend void sort_entries(ContactIndex& index, const Moments& moments);
};

// The entries of each call in order of their moments, for the search by time.
void sort_entries(ContactIndex& index, const Moments& moments);

// Each log's clock offset: the median of the differences between its contacts and the
// nearest entry of the same contact in the partner's log (within half a day), when it is
// beyond the tolerance and enough contacts say so; else 0 (always for a listener's log).
std::vector<int> clock_offsets(const std::vector<StationLog>& logs, const ContactIndex& index,
                               int tolerance_minutes);

// The matches: for each log and contact, the other log's entry of the same contact.
using Matches = std::vector<std::vector<ContactRef>>;

// Matches each contact of a log with the other station's entry: the same pair of calls, the
// moments within the tolerance (on either side of midnight), each entry matched once, the
// closest pairs first. The contacts that repeat no other are matched first; a duplicate
// (dupe) then takes an entry still free, as when the first of two contacts is missing from
// the other log and the second is in both.
void match_pairs(const std::vector<StationLog>& logs, const ContactIndex& index,
                 const Moments& moments, int tolerance_minutes, const Flags& dupe,
                 Matches& matches);

// For a contact still unmatched, the station that logged this one at that time under a call
// one or two characters from the logged call, itself unmatched: the contact's right call.
// Both entries are matched; the busted ones are marked in busted. A duplicate is left alone.
void match_busted_calls(const std::vector<StationLog>& logs, const ContactIndex& index,
                        const Moments& moments, int tolerance_minutes, const Flags& dupe,
                        Matches& matches, Flags& busted);

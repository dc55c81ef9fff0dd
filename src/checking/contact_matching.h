#pragma once
#include <span>
#include <string>
#include <vector>

#include "checking/check_results.h"

// The moments of the contacts, per log, with each log's clock offset taken off.
using Moments = std::vector<std::vector<long long>>;

// Per log and contact, a yes or no: the duplicates, the busted calls.
using Flags = std::vector<std::vector<bool>>;

// The contacts of all the logs, indexed for the cross-check, duplicates included: a station
// that logged a contact twice may have the other station's entry beside the second only.
// A listener's log (listener[log]) is left out: it neither confirms nor denies a contact.
// Calls are their numbers in the check's TextPool.
class ContactIndex {
 public:
  ContactIndex(const std::vector<StationLog>& logs, const TextPool& texts,
               const std::vector<bool>& listener);

  // The contacts of a log with one worked call: [begin, end) of its contacts in call order.
  struct Worked {
    TextId call;
    int begin, end;
  };

  // The log sent by a call, or -1.
  int log_of(TextId call) const {
    return call < log_of_call_.size() ? log_of_call_[call] : -1;
  }
  // A log's own call, or TextPool::kNoText when no contact names it.
  TextId call_of_log(int log) const { return call_of_log_[static_cast<std::size_t>(log)]; }
  // The contacts of a log with a worked call (none: an empty list).
  std::span<const int> worked_by(int log, TextId call) const;
  // Every entry of a worked call, in all the logs (in order of moment once sorted).
  const std::vector<ContactRef>& entries_of(TextId call) const;
  // The moments of entries_of(call), in their order, once sorted.
  const std::vector<long long>& entry_moments(TextId call) const;
  // Whether a worked call is in that log only.
  bool only_in(TextId call, int log) const;
  // The calls a log worked, each once.
  const std::vector<Worked>& worked_calls(int log) const { return worked_[static_cast<std::size_t>(log)]; }
  std::span<const int> contacts_of(int log, const Worked& w) const {
    return std::span<const int>(by_call_[static_cast<std::size_t>(log)])
        .subspan(static_cast<std::size_t>(w.begin), static_cast<std::size_t>(w.end - w.begin));
  }

 private:
  std::vector<int> log_of_call_;                  // by call
  std::vector<TextId> call_of_log_;               // by log
  std::vector<std::vector<int>> by_call_;         // per log, its contacts in call order
  std::vector<std::vector<Worked>> worked_;       // per log, in call order
  std::vector<std::vector<ContactRef>> entries_;  // by call
  std::vector<std::vector<long long>> entry_moments_;  // by call, once sorted
  std::vector<bool> in_many_logs_;                // by call
  friend void sort_entries(ContactIndex& index, const Moments& moments);
};

// The entries of each call in order of their moments, for the search by time.
void sort_entries(ContactIndex& index, const Moments& moments);

// Each log's clock offset (moments as logged): the median of the differences between its contacts and the
// nearest entry of the same contact in the partner's log (within half a day), when it is
// beyond the tolerance and enough contacts say so; else 0 (always for a listener's log).
std::vector<int> clock_offsets(const std::vector<StationLog>& logs, const ContactIndex& index,
                               const Moments& moments, int tolerance_minutes);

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
void match_busted_calls(const std::vector<StationLog>& logs, const TextPool& texts,
                        const ContactIndex& index, const Moments& moments, int tolerance_minutes,
                        const Flags& dupe, Matches& matches, Flags& busted);

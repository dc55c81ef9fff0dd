#include "checking/contact_matching.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "checking/call_likeness.h"
#include "checking/contest_clock.h"

namespace {

const std::vector<int> kNoContacts;
const std::vector<ContactRef> kNoEntries;

// Partners' entries further apart than this are other contacts, not a clock's error.
constexpr long long kFarthestOffset = 12 * 60;

// Moments count from a fixed day: two entries a minute apart are one contact even when
// 00:00 UTC falls between them.
bool close(long long a, long long b, int tolerance) { return std::llabs(a - b) <= tolerance; }

}  // namespace

ContactIndex::ContactIndex(const std::vector<StationLog>& logs, const std::vector<bool>& listener)
    : by_worked_(logs.size()) {
  for (std::size_t l = 0; l < logs.size(); ++l) {
    log_of_call_.emplace(logs[l].call, static_cast<int>(l));
    if (listener[l]) continue;
    const auto& contacts = logs[l].log.contacts;
    for (std::size_t i = 0; i < contacts.size(); ++i) {
      by_worked_[l][contacts[i].call].push_back(static_cast<int>(i));
      entries_[contacts[i].call].push_back({static_cast<int>(l), static_cast<int>(i)});
    }
  }
  // Laid log after log: a call's entries span several logs when its first and last differ.
  for (const auto& [call, entries] : entries_)
    if (entries.front().log != entries.back().log) in_many_logs_.insert(call);
}

int ContactIndex::log_of(const std::string& call) const {
  const auto it = log_of_call_.find(call);
  return it == log_of_call_.end() ? -1 : it->second;
}

const std::vector<int>& ContactIndex::worked_by(int log, const std::string& call) const {
  const auto& worked = by_worked_[static_cast<std::size_t>(log)];
  const auto it = worked.find(call);
  return it == worked.end() ? kNoContacts : it->second;
}

const std::vector<ContactRef>& ContactIndex::entries_of(const std::string& call) const {
  const auto it = entries_.find(call);
  return it == entries_.end() ? kNoEntries : it->second;
}

bool ContactIndex::only_in(const std::string& call, int log) const {
  const auto& entries = entries_of(call);
  return !in_many_logs_.contains(call) && (entries.empty() || entries.front().log == log);
}

void sort_entries(ContactIndex& index, const Moments& moments) {
  const auto moment = [&](const ContactRef& e) {
    return moments[static_cast<std::size_t>(e.log)][static_cast<std::size_t>(e.contact)];
  };
  for (auto& [call, entries] : index.entries_)
    std::sort(entries.begin(), entries.end(),
              [&](const ContactRef& a, const ContactRef& b) { return moment(a) < moment(b); });
}

std::vector<int> clock_offsets(const std::vector<StationLog>& logs, const ContactIndex& index,
                               int tolerance_minutes) {
  std::vector<int> offsets(logs.size(), 0);
  for (std::size_t l = 0; l < logs.size(); ++l) {
    const auto& mine = logs[l].log.contacts;
    std::vector<long long> differences;
    // A listener's log holds no worked call: it keeps its clock.
    for (const auto& [call, contacts] : index.worked_calls(static_cast<int>(l))) {
      const int w = index.log_of(call);
      if (w < 0) continue;
      const auto& theirs = logs[static_cast<std::size_t>(w)].log.contacts;
      for (int i : contacts) {
        const long long t = moment_of(mine[static_cast<std::size_t>(i)]);
        long long nearest = kFarthestOffset + 1;
        for (int j : index.worked_by(w, logs[l].call)) {
          const long long d = t - moment_of(theirs[static_cast<std::size_t>(j)]);
          if (std::llabs(d) < std::llabs(nearest)) nearest = d;
        }
        if (std::llabs(nearest) <= kFarthestOffset) differences.push_back(nearest);
      }
    }
    const long long median = median_of(differences);
    if (differences.size() >= kOffsetWitnesses && std::llabs(median) > tolerance_minutes)
      offsets[l] = static_cast<int>(median);
  }
  return offsets;
}

void match_pairs(const std::vector<StationLog>& logs, const ContactIndex& index,
                 const Moments& moments, int tolerance_minutes, const Flags& dupe,
                 Matches& matches) {
  std::vector<std::tuple<long long, int, int>> candidates;
  for (const bool with_dupes : {false, true}) {
    for (std::size_t l = 0; l < logs.size(); ++l) {
      for (const auto& [call, mine] : index.worked_calls(static_cast<int>(l))) {
        const int w = index.log_of(call);
        // Each pair of logs once, from the first of the two.
        if (w <= static_cast<int>(l)) continue;
        const std::size_t x = static_cast<std::size_t>(w);
        const auto& theirs = index.worked_by(w, logs[l].call);
        candidates.clear();
        for (int i : mine) {
          const std::size_t a = static_cast<std::size_t>(i);
          if (matches[l][a].valid() || (!with_dupes && dupe[l][a])) continue;
          for (int j : theirs) {
            const std::size_t b = static_cast<std::size_t>(j);
            if (matches[x][b].valid() || (!with_dupes && dupe[x][b])) continue;
            if (close(moments[l][a], moments[x][b], tolerance_minutes))
              candidates.emplace_back(std::llabs(moments[l][a] - moments[x][b]), i, j);
          }
        }
        std::sort(candidates.begin(), candidates.end());
        for (const auto& [gap, i, j] : candidates) {
          ContactRef& my_match = matches[l][static_cast<std::size_t>(i)];
          ContactRef& their_match = matches[x][static_cast<std::size_t>(j)];
          if (my_match.valid() || their_match.valid()) continue;
          my_match = {w, j};
          their_match = {static_cast<int>(l), i};
        }
      }
    }
  }
}

void match_busted_calls(const std::vector<StationLog>& logs, const ContactIndex& index,
                        const Moments& moments, int tolerance_minutes, const Flags& dupe,
                        Matches& matches, Flags& busted) {
  for (std::size_t l = 0; l < logs.size(); ++l) {
    const std::string& me = logs[l].call;
    for (const auto& [logged, mine] : index.worked_calls(static_cast<int>(l))) {
      for (int i : mine) {
        if (matches[l][static_cast<std::size_t>(i)].valid() || dupe[l][static_cast<std::size_t>(i)])
          continue;
        const long long t = moments[l][static_cast<std::size_t>(i)];
        ContactRef best;
        long long best_gap = tolerance_minutes + 1;
        // Only the entries within the tolerance, found by their moments.
        const auto& entries = index.entries_of(me);
        auto e = std::lower_bound(entries.begin(), entries.end(), t - tolerance_minutes,
                                  [&](const ContactRef& r, long long from) {
                                    return moments[static_cast<std::size_t>(r.log)]
                                                  [static_cast<std::size_t>(r.contact)] < from;
                                  });
        for (; e != entries.end(); ++e) {
          const std::size_t x = static_cast<std::size_t>(e->log);
          const long long u = moments[x][static_cast<std::size_t>(e->contact)];
          if (u > t + tolerance_minutes) break;
          if (x == l || matches[x][static_cast<std::size_t>(e->contact)].valid() ||
              dupe[x][static_cast<std::size_t>(e->contact)])
            continue;
          if (!close(t, u, tolerance_minutes) || std::llabs(t - u) >= best_gap) continue;
          if (logs[x].call == logged || !one_or_two_off(logged, logs[x].call)) continue;
          best = *e;
          best_gap = std::llabs(t - u);
        }
        if (!best.valid()) continue;
        matches[l][static_cast<std::size_t>(i)] = best;
        matches[static_cast<std::size_t>(best.log)][static_cast<std::size_t>(best.contact)] = {
            static_cast<int>(l), i};
        busted[l][static_cast<std::size_t>(i)] = true;
      }
    }
  }
}

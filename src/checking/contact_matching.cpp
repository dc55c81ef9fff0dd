/*
 * Pairs each contact with the other station's entry of it across all logs. ContactIndex groups
 * each log's contact indices by worked call and keeps, for each call, every entry naming it.
 * sort_entries orders those entries by moment, so match_busted_calls can search a time window with
 * lower_bound. clock_offsets estimates each log's clock error from its partners' entries.
 * match_pairs pairs entries of the same two calls, closest first, and match_busted_calls pairs
 * what is left with logs whose call is one or two characters off. matches is filled in place, so
 * an entry taken by one step is skipped by the later ones.
 */
#include "checking/contact_matching.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "checking/call_likeness.h"
#include "checking/contest_clock.h"

namespace {

// Returned by reference for a call beyond the index, so callers always get an empty vector to
// walk.
const std::vector<ContactRef> kNoEntries;

// Partners' entries further apart than this are other contacts, not a clock's error.
constexpr long long kFarthestOffset = 12 * 60;

// Moments count from a fixed day: two entries a minute apart are one contact even when
// 00:00 UTC falls between them.
bool close(long long a, long long b, int tolerance) { return std::llabs(a - b) <= tolerance; }

}  // namespace

// The tables indexed by call are sized by the TextPool, so any TextId below texts.size() can index
// them directly.
ContactIndex::ContactIndex(const std::vector<StationLog>& logs, const TextPool& texts,
                           const std::vector<bool>& listener)
    : log_of_call_(texts.size(), -1),
      call_of_log_(logs.size(), TextPool::kNoText),
      by_call_(logs.size()),
      worked_(logs.size()),
      entries_(texts.size()),
      in_many_logs_(texts.size(), false) {
  for (std::size_t l = 0; l < logs.size(); ++l) {
    const TextId own = texts.find(logs[l].call);
    call_of_log_[l] = own;
    // When two logs carry the same call, the later log overwrites the earlier in log_of_call_.
    if (own != TextPool::kNoText) log_of_call_[own] = static_cast<int>(l);
    // A listener's log keeps empty by_call_ and worked_ lists, and its contacts never enter
    // entries_.
    if (listener[l]) continue;
    const auto& contacts = logs[l].contacts;
    std::vector<int>& order = by_call_[l];
    order.resize(contacts.size());
    for (std::size_t i = 0; i < contacts.size(); ++i) {
      order[i] = static_cast<int>(i);
      // Entries are pushed log after log, the fact the in_many_logs_ test below relies on.
      entries_[contacts[i].call].push_back({static_cast<int>(l), static_cast<int>(i)});
    }
    // Sorting by call, then by index, keeps each call's contacts in logged order. It also leaves
    // worked_ sorted by call, which the lower_bound in worked_by needs.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      const TextId ca = contacts[static_cast<std::size_t>(a)].call;
      const TextId cb = contacts[static_cast<std::size_t>(b)].call;
      return ca != cb ? ca < cb : a < b;
    });
    // Cuts the sorted order into runs of one call. For logged calls [A, B, A], order is [0, 2, 1],
    // giving Worked {A, 0, 2} and {B, 2, 3}.
    for (std::size_t at = 0; at < order.size();) {
      const TextId call = contacts[static_cast<std::size_t>(order[at])].call;
      std::size_t end = at + 1;
      while (end < order.size() && contacts[static_cast<std::size_t>(order[end])].call == call) ++end;
      worked_[l].push_back({call, static_cast<int>(at), static_cast<int>(end)});
      at = end;
    }
  }
  // Laid log after log: a call's entries span several logs when its first and last differ.
  for (std::size_t call = 0; call < entries_.size(); ++call)
    if (!entries_[call].empty() && entries_[call].front().log != entries_[call].back().log)
      in_many_logs_[call] = true;
}

std::span<const int> ContactIndex::worked_by(int log, TextId call) const {
  const auto& worked = worked_[static_cast<std::size_t>(log)];
  const auto it = std::lower_bound(worked.begin(), worked.end(), call,
                                   [](const Worked& w, TextId c) { return w.call < c; });
  // A call this log never worked gives an empty span.
  if (it == worked.end() || it->call != call) return {};
  return contacts_of(log, *it);
}

const std::vector<ContactRef>& ContactIndex::entries_of(TextId call) const {
  return call < entries_.size() ? entries_[call] : kNoEntries;
}

const std::vector<long long>& ContactIndex::entry_moments(TextId call) const {
  static const std::vector<long long> kNone;
  // Empty for every call until sort_entries has run.
  return call < entry_moments_.size() ? entry_moments_[call] : kNone;
}

bool ContactIndex::only_in(TextId call, int log) const {
  const auto& entries = entries_of(call);
  // Also true for a call no log entered at all.
  return !(call < in_many_logs_.size() && in_many_logs_[call]) &&
         (entries.empty() || entries.front().log == log);
}

void sort_entries(ContactIndex& index, const Moments& moments) {
  std::vector<std::pair<long long, ContactRef>> timed;
  index.entry_moments_.assign(index.entries_.size(), {});
  for (std::size_t call = 0; call < index.entries_.size(); ++call) {
    auto& entries = index.entries_[call];
    timed.clear();
    for (const ContactRef& e : entries)
      timed.emplace_back(moments[static_cast<std::size_t>(e.log)][static_cast<std::size_t>(e.contact)], e);
    std::sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto& at = index.entry_moments_[call];
    at.reserve(timed.size());
    for (std::size_t k = 0; k < timed.size(); ++k) {
      // entries_ and entry_moments_ are rewritten in the same order, so index k of one matches
      // index k of the other.
      entries[k] = timed[k].second;
      at.push_back(timed[k].first);
    }
  }
}

std::vector<int> clock_offsets(const std::vector<StationLog>& logs, const ContactIndex& index,
                               const Moments& moments, int tolerance_minutes) {
  std::vector<int> offsets(logs.size(), 0);
  std::vector<long long> differences;
  for (std::size_t l = 0; l < logs.size(); ++l) {
    differences.clear();
    const TextId me = index.call_of_log(static_cast<int>(l));
    // A listener's log holds no worked call: it keeps its clock.
    for (const ContactIndex::Worked& worked : index.worked_calls(static_cast<int>(l))) {
      const int w = index.log_of(worked.call);
      // A worked station that sent no log gives no evidence about this clock.
      if (w < 0) continue;
      const auto& theirs = moments[static_cast<std::size_t>(w)];
      const std::span<const int> partner = index.worked_by(w, me);
      for (int i : index.contacts_of(static_cast<int>(l), worked)) {
        const long long t = moments[l][static_cast<std::size_t>(i)];
        // Starts just past the limit, so a partner with no entry for this contact adds no
        // difference.
        long long nearest = kFarthestOffset + 1;
        for (int j : partner) {
          const long long d = t - theirs[static_cast<std::size_t>(j)];
          // The sign is kept: positive means this log's time is later. A time of 600 against
          // partner entries at 595 and 640 gives 5 and -40, so nearest is 5.
          if (std::llabs(d) < std::llabs(nearest)) nearest = d;
        }
        if (std::llabs(nearest) <= kFarthestOffset) differences.push_back(nearest);
      }
    }
    const long long median = median_of(differences);
    // An offset is set only with at least kOffsetWitnesses differences and a median beyond the
    // tolerance. With tolerance 3, a median of 4 gives offset 4, while a median of 3 leaves 0.
    if (differences.size() >= kOffsetWitnesses && std::llabs(median) > tolerance_minutes)
      offsets[l] = static_cast<int>(median);
  }
  return offsets;
}

void match_pairs(const std::vector<StationLog>& logs, const ContactIndex& index,
                 const Moments& moments, int tolerance_minutes, const Flags& dupe,
                 Matches& matches) {
  std::vector<std::tuple<long long, int, int>> candidates;
  // The first pass leaves duplicates out, so they can take only entries the other contacts left
  // free.
  for (const bool with_dupes : {false, true}) {
    for (std::size_t l = 0; l < logs.size(); ++l) {
      for (const ContactIndex::Worked& worked : index.worked_calls(static_cast<int>(l))) {
        const int w = index.log_of(worked.call);
        // Each pair of logs once, from the first of the two.
        if (w <= static_cast<int>(l)) continue;
        const std::size_t x = static_cast<std::size_t>(w);
        const std::span<const int> mine = index.contacts_of(static_cast<int>(l), worked);
        const std::span<const int> theirs = index.worked_by(w, index.call_of_log(static_cast<int>(l)));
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
        // Tuples sort by gap, then by i, then by j, so the smallest gaps are paired first and ties
        // go to earlier contacts.
        std::sort(candidates.begin(), candidates.end());
        for (const auto& [gap, i, j] : candidates) {
          ContactRef& my_match = matches[l][static_cast<std::size_t>(i)];
          ContactRef& their_match = matches[x][static_cast<std::size_t>(j)];
          // Greedy: mine at 100 and 102 against theirs at 101 give (1, i0, j0) and (1, i1, j0). i0
          // takes j0, and i1 stays unmatched for now.
          if (my_match.valid() || their_match.valid()) continue;
          my_match = {w, j};
          their_match = {static_cast<int>(l), i};
        }
      }
    }
  }
}

void match_busted_calls(const std::vector<StationLog>& logs, const TextPool& texts,
                        const ContactIndex& index, const Moments& moments, int tolerance_minutes,
                        const Flags& dupe, Matches& matches, Flags& busted) {
  for (std::size_t l = 0; l < logs.size(); ++l) {
    const TextId me = index.call_of_log(static_cast<int>(l));
    for (const ContactIndex::Worked& worked : index.worked_calls(static_cast<int>(l))) {
      const std::string& logged = texts.text(worked.call);
      for (int i : index.contacts_of(static_cast<int>(l), worked)) {
        if (matches[l][static_cast<std::size_t>(i)].valid() || dupe[l][static_cast<std::size_t>(i)])
          continue;
        const long long t = moments[l][static_cast<std::size_t>(i)];
        ContactRef best;
        // Starts beyond the tolerance, so any entry inside the window improves on it.
        long long best_gap = tolerance_minutes + 1;
        // Only the entries within the tolerance, found by their moments.
        const auto& entries = index.entries_of(me);
        const auto& at = index.entry_moments(me);
        // The moments are sorted, so the scan starts at t - tolerance and stops past t +
        // tolerance.
        for (auto m = std::lower_bound(at.begin(), at.end(), t - tolerance_minutes); m != at.end(); ++m) {
          const ContactRef* e = &entries[static_cast<std::size_t>(m - at.begin())];
          const std::size_t x = static_cast<std::size_t>(e->log);
          const long long u = *m;
          if (u > t + tolerance_minutes) break;
          if (x == l || matches[x][static_cast<std::size_t>(e->contact)].valid() ||
              dupe[x][static_cast<std::size_t>(e->contact)])
            continue;
          if (!close(t, u, tolerance_minutes) || std::llabs(t - u) >= best_gap) continue;
          // A log whose call equals the logged one is left to match_pairs. Only a near-miss call
          // counts as busted.
          if (logs[x].call == logged || !one_or_two_off(logged, logs[x].call)) continue;
          // A strictly smaller gap is required, so among equal gaps the earliest entry wins.
          best = *e;
          best_gap = std::llabs(t - u);
        }
        if (!best.valid()) continue;
        matches[l][static_cast<std::size_t>(i)] = best;
        matches[static_cast<std::size_t>(best.log)][static_cast<std::size_t>(best.contact)] = {
            static_cast<int>(l), i};
        // Only the logger's own entry is marked busted. The partner's entry is matched but
        // unflagged.
        busted[l][static_cast<std::size_t>(i)] = true;
      }
    }
  }
}

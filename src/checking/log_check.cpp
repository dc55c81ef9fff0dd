#include "checking/log_check.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unordered_set>

#include "checking/contact_matching.h"
#include "checking/contest_clock.h"
#include "checking/log_rescoring.h"
#include "checking/sent_exchange.h"
#include "logging/score.h"
#include "model/text_util.h"

namespace {

const OutcomeCost* cost_of(const CheckRules& rules, Outcome o) {
  switch (o) {
    case Outcome::Nil: return &rules.nil;
    case Outcome::BustedCall: return &rules.busted_call;
    case Outcome::BustedExchange: return &rules.busted_exchange;
    case Outcome::Unique: return &rules.unique;
    default: return nullptr;
  }
}

// The duplicates among the contacts kept, each with the first contact it repeats (by the
// program's rule: same call, same day); keep may be null for all of them.
void mark_dupes(const StationLog& log, const std::vector<bool>& dupe,
                const std::vector<bool>* keep, LogCheck& check) {
  if (std::find(dupe.begin(), dupe.end(), true) == dupe.end()) return;
  std::unordered_map<std::uint64_t, int> first;  // by day and call
  const auto& contacts = log.contacts;
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    if (keep && !(*keep)[i]) continue;
    const auto day = static_cast<std::uint64_t>(day_number(contacts[i].date()));
    const std::uint64_t key = day << 32 | contacts[i].call;
    const auto [at, fresh] = first.try_emplace(key, static_cast<int>(i) + 1);
    if (!dupe[i]) continue;
    check.contacts[i].outcome = Outcome::Dupe;
    check.contacts[i].first_row = fresh ? 0 : at->second;
  }
}

// Unmatched contacts: NIL when the other station sent a log, a unique when no other log
// names the call, else not checked.
void class_unmatched(const std::vector<StationLog>& logs, const ContactIndex& index,
                     const Matches& matches, const Flags& busted, std::size_t l, LogCheck& check) {
  const auto& contacts = logs[l].contacts;
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    ContactCheck& c = check.contacts[i];
    c.other = matches[l][i];
    // A duplicate the other log has is that log's contact: the first may be the one missing.
    if (c.outcome == Outcome::Dupe) {
      if (!c.other.valid()) continue;
      c = ContactCheck{};
      c.other = matches[l][i];
      continue;
    }
    if (busted[l][i]) {
      c.outcome = Outcome::BustedCall;
      continue;
    }
    if (c.other.valid()) continue;
    if (index.log_of(contacts[i].call) >= 0) {
      c.outcome = Outcome::Nil;
      continue;
    }
    c.outcome = index.only_in(contacts[i].call, static_cast<int>(l)) ? Outcome::Unique
                                                                     : Outcome::NotChecked;
  }
}

// A listener's entries: confirmed when the heard station's log holds a contact, with any
// partner, within the tolerance of that time; NIL when its log holds none then; when it sent
// no log, a unique if no other log names it, else not checked. What was heard is compared
// with what the station sent as any copy is.
void check_heard(const std::vector<StationLog>& logs, const ContactIndex& index,
                 const Moments& moments, int tolerance_minutes, std::size_t l, LogCheck& check) {
  const auto& contacts = logs[l].contacts;
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    ContactCheck& c = check.contacts[i];
    if (c.outcome == Outcome::Dupe) continue;
    const int w = index.log_of(contacts[i].call);
    if (w < 0 || w == static_cast<int>(l)) {
      c.outcome = index.entries_of(contacts[i].call).empty() ? Outcome::Unique : Outcome::NotChecked;
      continue;
    }
    const auto& theirs = moments[static_cast<std::size_t>(w)];
    const long long t = moments[l][i];
    c.outcome = Outcome::Nil;
    for (std::size_t j = 0; j < theirs.size(); ++j)
      if (std::llabs(theirs[j] - t) <= tolerance_minutes) {
        c.outcome = Outcome::Confirmed;
        c.other = {w, static_cast<int>(j)};
        break;
      }
  }
}

// A contact's copy of the exchange, as compared.
CopiedExchange copy_in(const StationLog& log, const LogCheck& check, std::size_t i,
                       const ComparableTexts& comparables) {
  return copied_exchange(comparables.of(log.contacts[i]), log.format == LogFormat::Cabrillo, check.judged);
}

// What each worked station sent, by its call: its members entry, else the consensus of its
// copies; none when neither says.
using SentByCall = std::vector<std::shared_ptr<const SentExchange>>;

// A copy of an exchange by its texts' numbers: the same copy, made by many logs, is compared once.
struct CopyKey {
  TextId name, club, nr;
  bool cabrillo;
  PartFlags held;
  friend auto operator<=>(const CopyKey&, const CopyKey&) = default;
};

SentByCall sent_exchanges(const std::vector<StationLog>& logs, const std::vector<LogCheck>& checks,
                          const TextPool& texts, const ComparableTexts& comparables,
                          const std::unordered_map<std::string, Exchange>& members) {
  // The copies of each call, gathered log after log (a listener's copies left out, as the
  // index leaves them out), without the busted calls and the duplicates: counted first, then
  // laid call after call in one list.
  const auto copied = [&](std::size_t l, std::size_t i) {
    const Outcome o = checks[l].contacts[i].outcome;
    return !checks[l].is_listener() && o != Outcome::BustedCall && o != Outcome::Dupe;
  };
  std::vector<bool> worked(texts.size(), false);
  std::vector<std::size_t> start(texts.size() + 1, 0);
  for (std::size_t l = 0; l < logs.size(); ++l)
    for (std::size_t i = 0; i < logs[l].contacts.size(); ++i) {
      worked[logs[l].contacts[i].call] = true;
      if (copied(l, i)) ++start[logs[l].contacts[i].call + 1];
    }
  for (std::size_t call = 0; call < texts.size(); ++call) start[call + 1] += start[call];
  std::vector<CopyKey> keys(start.back());
  std::vector<std::size_t> next(start.begin(), start.end() - 1);
  for (std::size_t l = 0; l < logs.size(); ++l) {
    const bool cabrillo = logs[l].format == LogFormat::Cabrillo;
    for (std::size_t i = 0; i < logs[l].contacts.size(); ++i) {
      const ReceivedContact& c = logs[l].contacts[i];
      if (copied(l, i)) keys[next[c.call]++] = {c.name, c.club, c.nr, cabrillo, checks[l].judged};
    }
  }
  SentByCall sent(texts.size());
  std::vector<CopiedExchange> copies;
  std::vector<const CopiedExchange*> pointers;
  for (TextId call = 0; call < texts.size(); ++call) {
    if (!worked[call]) continue;
    if (const auto m = members.find(texts.text(call)); m != members.end()) {
      sent[call] = std::make_shared<const SentExchange>(sent_from_members(m->second));
      continue;
    }
    const auto first = keys.begin() + static_cast<std::ptrdiff_t>(start[call]);
    const auto last = keys.begin() + static_cast<std::ptrdiff_t>(start[call + 1]);
    std::sort(first, last);
    copies.clear();
    for (auto k = first; k != last; ++k)
      if (k == first || *k != *(k - 1))
        copies.push_back(copied_exchange(Exchange{comparables.name(k->name), comparables.club(k->club),
                                                  comparables.nr(k->nr)},
                                         k->cabrillo, k->held));
    // Each copy as many times as logs made it: the consensus counts them all.
    pointers.clear();
    std::size_t distinct = 0;
    for (auto k = first; k != last; ++k) {
      if (k != first && *k != *(k - 1)) ++distinct;
      pointers.push_back(&copies[distinct]);
    }
    SentExchange consensus;
    if (consensus_of(pointers, consensus)) sent[call] = std::make_shared<const SentExchange>(std::move(consensus));
  }
  return sent;
}

void check_exchanges(const StationLog& log, const SentByCall& sent, const ComparableTexts& comparables,
                     LogCheck& check) {
  const auto& contacts = log.contacts;
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    ContactCheck& c = check.contacts[i];
    if (c.outcome != Outcome::Confirmed && c.outcome != Outcome::NotChecked) continue;
    const std::shared_ptr<const SentExchange>& s = sent[contacts[i].call];
    if (!s) continue;
    const PartFlags wrong = wrong_parts(copy_in(log, check, i, comparables), *s);
    const auto first = std::find(wrong.begin(), wrong.end(), true);
    if (first == wrong.end()) continue;
    const auto part = static_cast<std::size_t>(first - wrong.begin());
    c.outcome = Outcome::BustedExchange;
    c.sent = std::shared_ptr<const Exchange>(s, &s->exchange);
    c.sent_from_members = s->from_members;
    c.agreeing = s->agreeing[part];
    c.copies = s->copies[part];
  }
}

// The log counted again without what the rules remove and without the duplicates the other
// log does not have. A duplicate that stays (both logs hold the contact twice, or its first
// is gone) is counted by the program's rule again: a repeat scores nothing, and is listed.
void rescore_checked(Session& s, const StationLog& log, const LaidCells& cells, const Date& first_day,
                     const std::vector<long long>& raw_points, const std::vector<bool>& raw_dupe,
                     const CheckRules& rules, LogCheck& check) {
  std::vector<bool> keep(log.contacts.size(), true);
  check.penalty_points = 0;
  for (std::size_t i = 0; i < keep.size(); ++i) {
    ContactCheck& c = check.contacts[i];
    const OutcomeCost* cost = cost_of(rules, c.outcome);
    c.removed = c.outcome == Outcome::Dupe || (cost && cost->removes());
    keep[i] = !c.removed;
    if (cost && cost->action == OutcomeCost::Penalty)
      check.penalty_points = saturating_add(
          check.penalty_points, saturating_mul(cost->penalty_contacts, raw_points[i]));
  }
  // Taking out only the duplicates of the first count changes no figure but the contacts.
  bool only_dupes = true;
  for (std::size_t i = 0; i < keep.size() && only_dupes; ++i) only_dupes = keep[i] != raw_dupe[i];
  if (only_dupes) {
    check.checked = check.raw;
    check.checked.qsos = static_cast<int>(std::count(keep.begin(), keep.end(), true));
    check.checked.points = std::max(0LL, check.checked.points - check.penalty_points);
    check.checked.score = saturating_mul(check.checked.points, check.checked.multipliers);
    return;
  }
  const Rescored checked = rescore_log(s, log, cells, first_day, &keep);
  mark_dupes(log, checked.dupe, &keep, check);
  for (std::size_t i = 0; i < keep.size(); ++i)
    if (checked.dupe[i]) check.contacts[i].removed = true;
  check.checked = checked.score;
  check.checked.points = std::max(0LL, check.checked.points - check.penalty_points);
  check.checked.score = saturating_mul(check.checked.points, check.checked.multipliers);
}

// For each station, what the other logs' listed entries say of it, in one pass over all the
// contacts: the counts of NILs and busted entries that point at it (listeners' entries left
// out) and, listeners' too, the logs that miscopied it or miss its contact (see LogCheck).
void point_at_stations(const std::vector<StationLog>& logs, const ContactIndex& index,
                       std::vector<LogCheck>& checks) {
  for (std::size_t l = 0; l < logs.size(); ++l)
    for (std::size_t i = 0; i < checks[l].contacts.size(); ++i) {
      const ContactCheck& c = checks[l].contacts[i];
      const bool nil = c.outcome == Outcome::Nil;
      const int at = c.outcome == Outcome::BustedCall                   ? c.other.log
                     : nil || c.outcome == Outcome::BustedExchange ? index.log_of(logs[l].contacts[i].call)
                                                                        : -1;
      if (at < 0) continue;
      LogCheck& station = checks[static_cast<std::size_t>(at)];
      if (!checks[l].is_listener()) ++(nil ? station.caused_nil : station.caused_busted);
      if (at != static_cast<int>(l)) ++(nil ? station.missing_from : station.miscopied_by)[logs[l].call];
    }
}

}  // namespace

long long claimed_score_of(const ImportedStation& station) {
  std::string digits;
  for (char c : station.claimed_score)
    if (c >= '0' && c <= '9') digits += c;
    else if (c != ' ' && c != '.' && c != ',') return -1;  // thousands apart, as some write
  const auto score = text::parse_int(digits);
  return score && *score >= 0 ? *score : -1;
}

char category_of(const ImportedStation& station) {
  const std::string classe = text::trim(station.classe);
  if (classe.size() >= 2 && classe[0] >= 'A' && classe[0] <= 'E' && classe[1] == ':') return classe[0];
  if (station.power == "HIGH") return 'A';
  if (station.power == "LOW") return 'B';
  if (station.power == "QRP") return 'C';
  return '?';
}

CheckResults check_logs(ReceivedLogs received, const CheckRules& rules,
                        const std::unordered_map<std::string, Exchange>& members, Session& s,
                        const std::function<void(int, int)>& progress,
                        const std::unordered_map<std::string, char>& categories) {
  CheckResults results;
  results.rules = rules;
  results.unreadable = std::move(received.unreadable);
  results.replaced = std::move(received.replaced);
  results.station_logs = std::move(received.logs);
  results.texts = std::move(received.texts);
  const std::vector<StationLog>& logs = results.station_logs;
  const TextPool& texts = results.texts;
  const std::size_t n = logs.size();
  const Date first_day = contest_first_day(logs).value_or(Date{});
  const int steps = static_cast<int>(2 * n);
  const LaidCells cells(texts);
  int done = 0;

  std::vector<LogCheck>& checks = results.logs;
  checks.resize(n);
  Flags dupe(n);
  std::vector<std::vector<long long>> raw_points(n);
  for (std::size_t l = 0; l < n; ++l) {
    LogCheck& check = checks[l];
    check.call = logs[l].call;
    check.file = logs[l].file;
    check.club = logs[l].station.club;
    check.category = category_of(logs[l].station);
    if (const auto m = categories.find(check.call); check.category == '?' && m != categories.end())
      check.category = m->second;
    check.claimed_score = claimed_score_of(logs[l].station);
    check.contacts.resize(logs[l].contacts.size());
    Rescored raw = rescore_log(s, logs[l], cells, first_day);
    check.raw = raw.score;
    dupe[l] = std::move(raw.dupe);
    raw_points[l] = std::move(raw.points);
    mark_dupes(logs[l], dupe[l], nullptr, check);
    results.contacts += static_cast<long long>(logs[l].contacts.size());
    if (progress) progress(++done, steps);
  }

  std::vector<bool> listener(n);
  for (std::size_t l = 0; l < n; ++l) listener[l] = checks[l].is_listener();
  ContactIndex index(logs, texts, listener);
  Moments moments(n);
  for (std::size_t l = 0; l < n; ++l) moments[l] = moments_of(logs[l].contacts);
  const std::vector<int> offsets = clock_offsets(logs, index, moments, rules.tolerance_minutes);
  Matches matches(n);
  Flags busted(n);
  for (std::size_t l = 0; l < n; ++l) {
    checks[l].clock_offset = offsets[l];
    for (long long& m : moments[l]) m -= offsets[l];
    matches[l].resize(logs[l].contacts.size());
    busted[l].assign(logs[l].contacts.size(), false);
  }
  sort_entries(index, moments);
  match_pairs(logs, index, moments, rules.tolerance_minutes, dupe, matches);
  match_busted_calls(logs, texts, index, moments, rules.tolerance_minutes, dupe, matches, busted);
  for (std::size_t l = 0; l < n; ++l) {
    if (listener[l])
      check_heard(logs, index, moments, rules.tolerance_minutes, l, checks[l]);
    else
      class_unmatched(logs, index, matches, busted, l, checks[l]);
  }

  for (std::size_t l = 0; l < n; ++l) checks[l].judged = parts_held(logs[l].contacts, texts);
  const ComparableTexts comparables(texts);
  const SentByCall sent = sent_exchanges(logs, checks, texts, comparables, members);
  for (std::size_t l = 0; l < n; ++l) {
    check_exchanges(logs[l], sent, comparables, checks[l]);
    for (std::size_t i = 0; i < logs[l].contacts.size(); ++i) {
      const ContactCheck& c = checks[l].contacts[i];
      if (c.outcome != Outcome::Dupe && (c.other.valid() || index.log_of(logs[l].contacts[i].call) >= 0))
        ++results.cross_checked;
    }
    rescore_checked(s, logs[l], cells, first_day, raw_points[l], dupe[l], rules, checks[l]);
    if (progress) progress(++done, steps);
  }
  point_at_stations(logs, index, checks);
  return results;
}

const char* outcome_word(Outcome o) {
  switch (o) {
    case Outcome::Nil: return "NIL";
    case Outcome::BustedCall: return "BUSTED-CALL";
    case Outcome::BustedExchange: return "BUSTED-EXCHANGE";
    case Outcome::Unique: return "UNIQUE";
    case Outcome::Dupe: return "DUPE";
    default: return "";
  }
}

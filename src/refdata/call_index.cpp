/*
 * Implements CallIndex with three structures sharing call ids: the calls' bytes back to back in
 * chars_, an open-addressing table from call to id, and one id list per pair or triple of symbols,
 * each kept in the calls' byte order. add gives a new call an id, places it in the table and files
 * it under every distinct piece it holds. matching reads the shortest list its text points to.
 * Removal only lowers a count, so ids and lists never shrink.
 */
#include "refdata/call_index.h"

#include <algorithm>
#include <functional>

namespace {

constexpr std::uint32_t kSymbols = 38;  // A-Z, 0-9, "/", any other byte
constexpr std::uint32_t kOther = kSymbols - 1;
constexpr std::uint32_t kPairs = kSymbols * kSymbols;
// Pairs take places 0 to 1443, and triples take the 54,872 places after them: 56,316 lists in all.
constexpr std::size_t kLists = kPairs + kPairs * kSymbols;

// Lower-case letters and every byte other than A-Z, 0-9 and "/" fall on the single symbol kOther.
std::uint32_t symbol(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint32_t>(c - 'A');
  if (c >= '0' && c <= '9') return 26 + static_cast<std::uint32_t>(c - '0');
  return c == '/' ? 36 : kOther;
}

// Place of the list of the pair or triple of bytes starting at s[i].
std::uint32_t gram_key(std::string_view s, std::size_t i, std::size_t n) {
  // For "F5": 5 * 38 + 31 = 221; for "F5A": 1444 + 221 * 38 + 0 = 9842.
  const std::uint32_t pair = symbol(s[i]) * kSymbols + symbol(s[i + 1]);
  return n == 2 ? pair : kPairs + pair * kSymbols + symbol(s[i + 2]);
}

}  // namespace

std::uint32_t CallIndex::find(std::string_view call) const {
  if (places_.empty()) return kNoId;
  // The table size is 64 or a doubling of it, always a power of two, so masking gives a place. A
  // free place ends the search, and one always exists because new_id keeps the table at most
  // two-thirds full.
  const std::size_t mask = places_.size() - 1;
  for (std::size_t at = std::hash<std::string_view>{}(call) & mask;; at = (at + 1) & mask) {
    const std::uint32_t held = places_[at];
    if (held == 0) return kNoId;
    if (call_at(held - 1) == call) return held - 1;
  }
}

std::uint32_t CallIndex::new_id(std::string_view call) {
  const auto id = static_cast<std::uint32_t>(counts_.size());
  chars_.append(call);
  starts_.push_back(static_cast<std::uint32_t>(chars_.size()));
  counts_.push_back(0);
  // At most two thirds full, so that a search meets a free place soon.
  if (3 * counts_.size() > 2 * places_.size()) {
    // The table goes from empty to 64 places at the first call and doubles at the 43rd (3 * 43 >
    // 128). Every id, the new one included, is then placed again.
    places_.assign(std::max<std::size_t>(64, 2 * places_.size()), 0);
    for (std::uint32_t other = 0; other < counts_.size(); ++other) place(other);
  } else {
    place(id);
  }
  return id;
}

void CallIndex::place(std::uint32_t id) {
  const std::size_t mask = places_.size() - 1;
  std::size_t at = std::hash<std::string_view>{}(call_at(id)) & mask;
  while (places_[at] != 0) at = (at + 1) & mask;
  places_[at] = id + 1;
}

std::uint32_t CallIndex::add(const std::string& call) {
  if (call.empty()) return kNoId;
  // The lists are allocated at the first add, and again after clear.
  if (grams_.empty()) grams_.resize(kLists);
  std::uint32_t id = find(call);
  if (id == kNoId) {
    id = new_id(call);
    // A call of n bytes has n - 1 pairs and n - 2 triples, fewer than the 2n reserved. Duplicates
    // are removed, so "AAAA", with three "AA" pairs, is filed once under "AA".
    std::vector<std::uint32_t> keys;
    keys.reserve(2 * call.size());
    for (std::size_t n = 2; n <= 3; ++n)
      for (std::size_t i = 0; i + n <= call.size(); ++i) keys.push_back(gram_key(call, i, n));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (std::uint32_t key : keys) file_under(key, id);
  }
  // Adding a known call only raises its count; live_ grows only when a count leaves zero.
  if (counts_[id]++ == 0) ++live_;
  return id;
}

void CallIndex::file_under(std::uint32_t key, std::uint32_t id) {
  Posting& p = grams_[key];
  const std::string_view call = call_at(id);
  // Ids stand for distinct calls, so equality cannot occur. In bulk mode an out-of-order id is
  // appended and its key recorded only the first time the list falls out of order; otherwise the
  // id is inserted at its sorted place.
  if (p.ids.empty() || call_at(p.ids.back()) < call) {  // calls arriving sorted
    p.ids.push_back(id);
  } else if (bulk_) {
    p.ids.push_back(id);
    if (p.sorted) unsorted_.push_back(key);
    p.sorted = false;
  } else {
    auto at = std::upper_bound(p.ids.begin(), p.ids.end(), call,
                               [&](std::string_view c, std::uint32_t other) { return c < call_at(other); });
    p.ids.insert(at, id);
  }
}

void CallIndex::end_bulk() {
  bulk_ = false;
  for (std::uint32_t key : unsorted_) {
    Posting& p = grams_[key];
    std::sort(p.ids.begin(), p.ids.end(),
              [&](std::uint32_t a, std::uint32_t b) { return call_at(a) < call_at(b); });
    p.sorted = true;
  }
  unsorted_.clear();
}

void CallIndex::shrink_to_fit() {
  chars_.shrink_to_fit();
  starts_.shrink_to_fit();
  counts_.shrink_to_fit();
  for (Posting& p : grams_) p.ids.shrink_to_fit();
}

void CallIndex::remove(const std::string& call) { remove_id(find(call)); }

void CallIndex::remove_id(std::uint32_t id) {
  // kNoId from remove's find and a call already at zero are ignored. The id and its lists stay, so
  // a later add of the call reuses them.
  if (id >= counts_.size() || counts_[id] == 0) return;
  if (--counts_[id] == 0) --live_;
}

int CallIndex::count(const std::string& call) const {
  const std::uint32_t id = find(call);
  return id == kNoId ? 0 : counts_[id];
}

void CallIndex::clear() { *this = CallIndex(); }

const std::vector<std::uint32_t>* CallIndex::shortest_list(std::string_view part) const {
  // A text of exactly two bytes uses its one pair; longer texts use their triples, e.g. "F5AB"
  // reads the lists of "F5A" and "5AB".
  const std::size_t n = part.size() == 2 ? 2 : 3;
  const std::vector<std::uint32_t>* best = nullptr;
  for (std::size_t i = 0; i + n <= part.size(); ++i) {
    const std::vector<std::uint32_t>& ids = grams_[gram_key(part, i, n)].ids;
    if (ids.empty()) return nullptr;  // no call holds this piece
    if (!best || ids.size() < best->size()) best = &ids;
  }
  return best;
}

std::vector<std::string> CallIndex::matching(
    std::string_view part, std::size_t limit,
    const std::function<bool(const std::string&)>& keep) const {
  std::vector<std::string> found;
  if (part.size() < 2 || limit == 0 || grams_.empty()) return found;
  const std::vector<std::uint32_t>* list = shortest_list(part);
  if (!list) return found;
  // A list holds exactly the calls with that pair or triple unless a byte of another kind
  // shares its symbol; longer texts are checked whole.
  const bool check = part.size() > 3 || std::any_of(part.begin(), part.end(),
                                                    [](char c) { return symbol(c) == kOther; });
  for (std::uint32_t id : *list) {
    // Calls counted down to zero stay in the lists and are skipped here.
    if (counts_[id] == 0) continue;
    std::string call(call_at(id));
    if (check && call.find(part) == std::string::npos) continue;
    if (keep && !keep(call)) continue;
    found.push_back(std::move(call));
    if (found.size() == limit) break;
  }
  return found;
}

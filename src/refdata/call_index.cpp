#include "refdata/call_index.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kSymbols = 38;  // A-Z, 0-9, "/", any other byte
constexpr std::uint32_t kOther = kSymbols - 1;
constexpr std::uint32_t kPairs = kSymbols * kSymbols;
constexpr std::size_t kLists = kPairs + kPairs * kSymbols;

std::uint32_t symbol(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint32_t>(c - 'A');
  if (c >= '0' && c <= '9') return 26 + static_cast<std::uint32_t>(c - '0');
  return c == '/' ? 36 : kOther;
}

// Place of the list of the pair or triple of bytes starting at s[i].
std::uint32_t gram_key(std::string_view s, std::size_t i, std::size_t n) {
  const std::uint32_t pair = symbol(s[i]) * kSymbols + symbol(s[i + 1]);
  return n == 2 ? pair : kPairs + pair * kSymbols + symbol(s[i + 2]);
}

}  // namespace

void CallIndex::add(const std::string& call) {
  if (call.empty()) return;
  if (grams_.empty()) grams_.resize(kLists);
  auto [it, fresh] = ids_.try_emplace(call, static_cast<std::uint32_t>(calls_.size()));
  const std::uint32_t id = it->second;
  if (fresh) {
    calls_.push_back(call);
    counts_.push_back(0);
    std::vector<std::uint32_t> keys;
    for (std::size_t n = 2; n <= 3; ++n)
      for (std::size_t i = 0; i + n <= call.size(); ++i) keys.push_back(gram_key(call, i, n));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (std::uint32_t key : keys) file_under(key, id);
  }
  if (counts_[id]++ == 0) ++live_;
}

void CallIndex::file_under(std::uint32_t key, std::uint32_t id) {
  Posting& p = grams_[key];
  const std::string& call = calls_[id];
  if (p.ids.empty() || calls_[p.ids.back()] < call) {  // calls arriving sorted
    p.ids.push_back(id);
  } else if (bulk_) {
    p.ids.push_back(id);
    if (p.sorted) unsorted_.push_back(key);
    p.sorted = false;
  } else {
    auto at = std::upper_bound(p.ids.begin(), p.ids.end(), call,
                               [&](const std::string& c, std::uint32_t other) { return c < calls_[other]; });
    p.ids.insert(at, id);
  }
}

void CallIndex::end_bulk() {
  bulk_ = false;
  for (std::uint32_t key : unsorted_) {
    Posting& p = grams_[key];
    std::sort(p.ids.begin(), p.ids.end(),
              [&](std::uint32_t a, std::uint32_t b) { return calls_[a] < calls_[b]; });
    p.sorted = true;
  }
  unsorted_.clear();
}

void CallIndex::remove(const std::string& call) {
  auto it = ids_.find(call);
  if (it == ids_.end() || counts_[it->second] == 0) return;
  if (--counts_[it->second] == 0) --live_;
}

int CallIndex::count(const std::string& call) const {
  auto it = ids_.find(call);
  return it == ids_.end() ? 0 : counts_[it->second];
}

void CallIndex::clear() { *this = CallIndex(); }

const std::vector<std::uint32_t>* CallIndex::shortest_list(std::string_view part) const {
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
    if (counts_[id] == 0) continue;
    const std::string& call = calls_[id];
    if (check && call.find(part) == std::string::npos) continue;
    if (keep && !keep(call)) continue;
    found.push_back(call);
    if (found.size() == limit) break;
  }
  return found;
}

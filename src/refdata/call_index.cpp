#include "refdata/call_index.h"

#include <algorithm>

namespace {

// Key of the pair or triple of bytes starting at part[i]; the length is part of the key.
std::uint32_t gram_key(std::string_view s, std::size_t i, std::size_t n) {
  std::uint32_t key = static_cast<std::uint32_t>(n) << 24;
  for (std::size_t k = 0; k < n; ++k)
    key |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + k])) << (8 * (2 - k));
  return key;
}

}  // namespace

void CallIndex::add(const std::string& call) {
  if (call.empty()) return;
  auto [it, fresh] = ids_.try_emplace(call, static_cast<std::uint32_t>(calls_.size()));
  const std::uint32_t id = it->second;
  if (fresh) {
    if (!calls_.empty() && call < calls_.back()) ids_sorted_ = false;
    calls_.push_back(call);
    counts_.push_back(0);
    std::vector<std::uint32_t> keys;
    for (std::size_t n = 2; n <= 3; ++n)
      for (std::size_t i = 0; i + n <= call.size(); ++i) keys.push_back(gram_key(call, i, n));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (std::uint32_t key : keys) grams_[key].push_back(id);
  }
  if (counts_[id]++ == 0) ++live_;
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
    auto it = grams_.find(gram_key(part, i, n));
    if (it == grams_.end()) return nullptr;  // no call holds this piece
    if (!best || it->second.size() < best->size()) best = &it->second;
  }
  return best;
}

std::vector<std::string> CallIndex::matching(
    std::string_view part, std::size_t limit,
    const std::function<bool(const std::string&)>& keep) const {
  std::vector<std::string> found;
  if (part.size() < 2 || limit == 0) return found;
  const std::vector<std::uint32_t>* list = shortest_list(part);
  if (!list) return found;
  for (std::uint32_t id : *list) {
    if (counts_[id] == 0) continue;
    const std::string& call = calls_[id];
    if (part.size() > 3 && call.find(part) == std::string::npos) continue;
    if (keep && !keep(call)) continue;
    found.push_back(call);
    if (ids_sorted_ && found.size() == limit) return found;
  }
  if (!ids_sorted_) {
    std::sort(found.begin(), found.end());
    if (found.size() > limit) found.resize(limit);
  }
  return found;
}

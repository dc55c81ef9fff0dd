#include "refdata/country_table.h"

#include <atomic>

#include "model/text_util.h"

namespace {

constexpr std::size_t kAliasLength = 10;
constexpr std::size_t kDxccLength = 6;
constexpr std::size_t kContinentLength = 2;
constexpr std::size_t kNameLength = 30;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Index of the first digit at the second character or later; npos when there is none.
std::size_t first_digit_after_first(std::string_view s) {
  for (std::size_t i = 1; i < s.size(); ++i)
    if (is_digit(s[i])) return i;
  return std::string_view::npos;
}

// A zone override such as (14) or [8]: three characters from the opening sign, then the
// first closing sign left, so one- and two-digit zones both disappear.
void remove_override(std::string& alias, char open, char close) {
  std::size_t p = alias.find(open);
  if (p == std::string::npos) return;
  alias.erase(p, 3);
  std::size_t q = alias.find(close);
  if (q != std::string::npos) alias.erase(q, 1);
}

// Walks the bytes of the file one character at a time. Every read stops at the end of
// the bytes, so a truncated or garbage file ends the load instead of overrunning.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : b_(bytes) {}

  bool at_end() const { return i_ >= b_.size(); }

  // Text up to the next colon, which is consumed; false at the end of the bytes.
  bool field(std::string_view& out) {
    std::size_t colon = b_.find(':', i_);
    if (colon == std::string_view::npos) {
      i_ = b_.size();
      return false;
    }
    out = b_.substr(i_, colon - i_);
    i_ = colon + 1;
    return true;
  }

  // The primary prefix field: a "*" is dropped and the character after it is taken as it is.
  bool prefix_field(std::string& out) {
    out.clear();
    while (i_ < b_.size()) {
      char c = b_[i_++];
      if (c == ':') return true;
      if (c == '*') {
        if (i_ >= b_.size()) return false;
        c = b_[i_++];
      }
      out += c;
    }
    return false;
  }

  // The alias list: calls add(alias) for each alias ended by "," or ";". True when the
  // closing ";" was read, false at the end of the bytes (the unfinished alias is dropped).
  template <class Add>
  bool alias_list(Add add) {
    alias_.clear();
    while (i_ < b_.size()) {
      char c = b_[i_++];
      if (c == '\r' || c == '\n' || c == '*') continue;
      if (c == ',' || c == ';') {
        add(std::string_view(alias_));
        alias_.clear();
        if (c == ';') return true;
        continue;
      }
      alias_ += c;
    }
    return false;
  }

 private:
  std::string_view b_;
  std::size_t i_ = 0;
  std::string alias_;  // reused from alias to alias
};

}  // namespace

DxccCandidates dxcc_candidates(std::string_view call) {
  std::string_view s = call.substr(0, call.find('/'));
  std::size_t d = first_digit_after_first(s);
  std::string_view first = s;
  if (!s.empty() && is_digit(s[0])) {
    if (d != std::string_view::npos) first = s.substr(0, d);
  } else if (d != std::string_view::npos && d + 1 < s.size()) {
    first = s.substr(0, d + 2);
  }
  std::size_t d2 = first_digit_after_first(first);
  std::string_view second = d2 == std::string_view::npos ? first : first.substr(0, d2 + 1);
  std::string_view third = second.substr(0, second.empty() ? 0 : second.size() - 1);
  return {first, second, third, call.substr(0, 1)};
}

void CountryTable::load(std::string_view bytes, std::vector<std::string>& entity_items) {
  static std::atomic<std::uint64_t> last_stamp{0};
  stamp_ = ++last_stamp;
  records_.clear();
  entries_.clear();
  Cursor cur(bytes);
  std::string_view name, skipped, continent;
  std::string prefix;
  while (!cur.at_end()) {
    if (!cur.field(name)) break;
    if (!cur.field(skipped) || !cur.field(skipped) || !cur.field(continent) ||
        !cur.field(skipped) || !cur.field(skipped) || !cur.field(skipped) ||
        !cur.prefix_field(prefix))
      break;
    records_.push_back(Pays{text::cut(text::trim(prefix), kDxccLength),
                            text::cut(text::trim(continent), kContinentLength),
                            text::cut(text::trim(name), kNameLength)});
    std::size_t before = entries_.size();
    bool closed = cur.alias_list([&](std::string_view alias) { add_entry(alias, entity_items); });
    // A record cut short keeps the aliases it completed; one without any is dropped.
    if (entries_.size() == before) records_.pop_back();
    if (!closed) break;
  }
  build_index();
}

void CountryTable::add_entry(std::string_view written, std::vector<std::string>& entity_items) {
  std::string alias(written);
  remove_override(alias, '(', ')');
  remove_override(alias, '[', ']');
  auto pays = static_cast<std::uint32_t>(records_.size() - 1);
  entries_.push_back(Entree_pays{text::cut(text::trim(alias), kAliasLength), pays});
  const std::string& dxcc = records_[pays].dxcc;
  if (entries_.size() == 1 || records_[entries_[entries_.size() - 2].pays].dxcc != dxcc)
    entity_items.push_back(dxcc);
}

void CountryTable::build_index() {
  alias_index_.clear();
  dxcc_index_.clear();
  alias_index_.reserve(entries_.size());
  dxcc_index_.reserve(records_.size());
  // try_emplace keeps the first entry in file order, as a scan from the top would find.
  for (const Entree_pays& e : entries_) {
    if (!e.alias.empty()) alias_index_.try_emplace(e.alias, e.pays);
    const std::string& dxcc = records_[e.pays].dxcc;
    if (!dxcc.empty()) dxcc_index_.try_emplace(dxcc, e.pays);
  }
}

const Pays* CountryTable::find_alias(std::string_view alias) const {
  if (alias.empty()) return nullptr;
  auto it = alias_index_.find(alias);
  return it == alias_index_.end() ? nullptr : &records_[it->second];
}

const Pays* CountryTable::find_call(std::string_view call) const {
  for (std::string_view candidate : dxcc_candidates(call))
    if (const Pays* p = find_alias(candidate)) return p;
  return nullptr;
}

std::string_view CountryTable::continent_of(std::string_view dxcc) const {
  if (dxcc.empty()) return {};
  auto it = dxcc_index_.find(dxcc);
  return it == dxcc_index_.end() ? std::string_view() : records_[it->second].continent;
}

#pragma once
// The country lookups done the literal way, one scan of the table in file order per
// candidate: the reference the indexed lookups are checked and measured against.
#include <string>

#include "refdata/country_table.h"

namespace literal {

inline const Pays* scan_alias(const CountryTable& t, const std::string& alias) {
  if (alias.empty()) return nullptr;  // an empty candidate matches nothing
  for (const Entree_pays& e : t.entries())
    if (e.alias == alias) return &t.pays_of(e);
  return nullptr;
}

inline std::size_t digit_from_second(const std::string& s) {
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i] >= '0' && s[i] <= '9') return i;
  return std::string::npos;
}

inline const Pays* find_call(const CountryTable& t, const std::string& call) {
  std::string s = call;
  if (auto slash = s.find('/'); slash != std::string::npos) s.erase(slash);
  std::size_t d = digit_from_second(s);
  if (!s.empty() && s[0] >= '0' && s[0] <= '9') {
    if (d != std::string::npos) s.erase(d);
  } else if (d != std::string::npos && d != s.size() - 1) {
    s.erase(d + 2);
  }
  const Pays* p = scan_alias(t, s);
  if (!p) {
    if (std::size_t d2 = digit_from_second(s); d2 != std::string::npos) s.erase(d2 + 1);
    p = scan_alias(t, s);
  }
  if (!p) {
    if (!s.empty()) s.pop_back();
    p = scan_alias(t, s);
  }
  if (!p) p = scan_alias(t, call.substr(0, 1));
  return p;
}

inline std::string continent_of(const CountryTable& t, const std::string& dxcc) {
  if (dxcc.empty()) return {};
  for (const Entree_pays& e : t.entries())
    if (t.pays_of(e).dxcc == dxcc) return t.pays_of(e).continent;
  return {};
}

}  // namespace literal

#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Session;

// One record of the country prefix file: what every alias of the record shares.
struct Pays {
  std::string dxcc;       // primary DXCC prefix without "*", at most 6 characters
  std::string continent;  // at most 2
  std::string nom_pays;   // at most 30
};

// One alias of the country prefix file, in file order.
struct Entree_pays {
  std::string alias;   // at most 10 characters, zone overrides removed
  std::uint32_t pays;  // index of its record in CountryTable::records()
};

// The candidates tried for a callsign, longest first; all are prefixes of the callsign.
using DxccCandidates = std::array<std::string_view, 4>;
DxccCandidates dxcc_candidates(std::string_view call);

// The country prefix table read from CTY.DAT. Lookups answer through hash indexes built
// at load; they give what a first-match scan of the table in file order gives.
class CountryTable {
 public:
  // Parses the bytes of a country file into an empty table and appends one entity
  // prefix per record to entity_items (consecutive equal prefixes give one item).
  void load(std::string_view bytes, std::vector<std::string>& entity_items);

  const std::vector<Entree_pays>& entries() const { return entries_; }
  const std::vector<Pays>& records() const { return records_; }
  const Pays& pays_of(const Entree_pays& e) const { return records_[e.pays]; }
  int Nb_pays() const { return static_cast<int>(entries_.size()); }

  // Record of the first entry whose alias equals the text; null when none does. An empty
  // text matches nothing.
  const Pays* find_alias(std::string_view alias) const;
  // Record found for a callsign through its candidate sequence; null when none matches.
  const Pays* find_call(std::string_view call) const;
  // Continent of the first entry whose prefix equals dxcc; empty when none or dxcc empty.
  std::string_view continent_of(std::string_view dxcc) const;
  // Taken anew at every load (0 before the first), so that points counted with the table
  // know when it has been read again; a copy keeps the stamp of what it copied.
  std::uint64_t stamp() const { return stamp_; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Index = std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>>;

  void add_entry(std::string_view written, std::vector<std::string>& entity_items);
  void build_index();

  std::vector<Pays> records_;
  std::vector<Entree_pays> entries_;
  Index alias_index_;  // alias -> record of its first entry
  Index dxcc_index_;   // dxcc -> record of its first entry
  std::uint64_t stamp_ = 0;
};

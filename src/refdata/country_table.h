#pragma once
#include <string>
#include <vector>

// One alias of the country prefix file.
struct Entree_pays {
  std::string alias;      // at most 10 characters
  std::string dxcc;       // at most 6
  std::string continent;  // at most 2
  std::string nom_pays;   // at most 30
};

// The country prefix table read from CTY.DAT.
class CountryTable {
 public:
  const std::vector<Entree_pays>& entries() const { return entries_; }
  int Nb_pays() const { return static_cast<int>(entries_.size()); }

 private:
  std::vector<Entree_pays> entries_;
};

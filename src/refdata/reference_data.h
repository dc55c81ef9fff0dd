#pragma once
#include <string>
#include <vector>

#include "refdata/call_aids.h"
#include "refdata/country_table.h"

// One club of the club list.
struct ClubEntry {
  std::string nom;  // first 10 characters of the line, as they stand
  std::string cle;  // matching key, see Cle_club
};

// The reference tables, filled once at start and read-only afterwards, but for the call
// aids: the log's calls follow the log and an import adds to the history.
struct ReferenceData {
  std::vector<ClubEntry> Liste_clubs;        // Nb_clubs = Liste_clubs.size()
  std::vector<std::string> Liste_officiels;  // Dernier_officiel = size() - 1
  CountryTable Table_pays;
  CallAids aides;

  int Nb_clubs() const { return static_cast<int>(Liste_clubs.size()); }
};

#pragma once
#include <string>
#include <vector>

#include "refdata/country_table.h"

class LogView;
struct FileLocations;
struct Session;

// Loads, from the user's copies or else the program folder, the club list, the official stations and CTY.DAT, in
// that order, filling the start window's club and country lists. False when the program
// cannot go on (country file or club list missing); the message has been shown. A missing
// official stations list is reported and loading goes on. A file larger than its limit
// (reference_limits.h) is reported and left out, and loading goes on without it, so a
// damaged file never keeps the program from starting. A file that exists but cannot be
// read throws IoError.
bool Charge_references(Session& s, LogView& view);

// The same in two steps: the lists and the check that a country file exists (what the
// start window shows first), then the country file itself (its countries list and the
// lookups; the larger part of the work).
bool Charge_listes(Session& s, LogView& view);
void Charge_pays(Session& s, LogView& view);

// Charge_pays in two steps, so that the country file can be parsed away from the window
// thread while the start window is made: the file read into a table of its own (touches
// no session; throws IoError as Charge_pays does), then that table put in place.
struct CountryFileRead {
  bool present = false;       // a country file was found
  std::string too_large;      // the message of a file over its limit, left out
  CountryTable table;
  std::vector<std::string> entity_items;  // the start window's list of countries
};
// The country file the program reads: the user's copy, else the program folder's; empty
// when there is none.
std::string country_file_path(const FileLocations& files);
CountryFileRead read_country_file(const std::string& path);
void install_country_file(Session& s, LogView& view, CountryFileRead read);
// Whether a country file exists; reports it missing.
bool country_file_found(const Session& s, LogView& view);

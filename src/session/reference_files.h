#pragma once

class LogView;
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
// Whether a country file exists; reports it missing.
bool country_file_found(const Session& s, LogView& view);

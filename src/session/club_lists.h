#pragma once
#include <string_view>

struct Session;

// Reads the club list: s.refs.Liste_clubs, the start window's club items ("<NM>" first,
// then every name in file order) and one clubs-panel row per club.
void Charge_clubs(Session& s, std::string_view bytes);
// Reads the official stations list into s.refs.Liste_officiels.
void Charge_officiels(Session& s, std::string_view bytes);

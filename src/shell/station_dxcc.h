#pragma once
#include <string>

struct Session;

// Station.dxcc and Station.continent of a call sign, from the country table; both
// empty when no prefix matches.
void Cherche_DXCC_station(Session& s, const std::string& call);

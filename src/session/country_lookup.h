#pragma once
#include <istream>
#include <string>
#include <string_view>

struct Session;

// Reads the country file into s.refs.Table_pays and fills the start window's entity list.
void Charge_CTY(Session& s, std::string_view bytes);
void Charge_CTY(Session& s, std::istream& in);
// DXCC prefix of a callsign; sets the status line to the country line, or to
// "DXCC non trouvé " when nothing matches. An empty call returns empty text and touches
// nothing: a caller that keeps its previous answer skips the assignment then.
std::string Cherche_DXCC(Session& s, const std::string& call);
// Continent of an entity prefix; empty when the prefix is empty or unknown.
std::string Continent_DXCC(const Session& s, const std::string& prefix);

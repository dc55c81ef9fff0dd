#pragma once
#include <string>
#include <string_view>

struct Session;

// Matching key of a typed club: of its first 12 characters only capitals A-Z and digits,
// cut to 10.
std::string Cle_saisie(std::string_view text);
struct ClubEntry;

// The entry of the club list a club's text names (by its key), or null; "NM" names none.
const ClubEntry* listed_club(const Session& s, std::string_view club);
// Club check of a row (club is the text of its cell 6): a club of the list is written as
// the list writes it with " Valid Club "; another gets one more "*" and
// " Unknown KOVA CLUB..! ". "NM" is left alone, and so is a known club on a duplicate.
void validite_club(Session& s, const std::string& club, int row);

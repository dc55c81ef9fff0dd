#pragma once
#include <string_view>

// Syntax check of an e-mail address, used for the sender and the recipient: a local part
// of atoms joined by full stops (or quoted texts), "@", and a domain of at least two
// parts, each starting with a letter, of letters, digits and inner hyphens.
bool Adresse_valide(std::string_view address);

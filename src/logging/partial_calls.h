#pragma once
#include <cstddef>
#include <string>

struct Session;

// At most this many matches: the strip shows one line.
inline constexpr std::size_t kMaxPartiels = 16;

// The partial-call strip for the text typed into the call cell of row: from the second
// character, the typed call itself first when it is known, then the calls of this log
// that contain the text, then those of the master list, each group in byte order. A call
// of this log already worked on the row's day is marked for the dupe colour.
void Cherche_partiels(Session& s, int row, const std::string& typed);
// The strip looked up again for the call cell under the cursor, once a list it reads has
// come (the master list is read after the log window shows); nothing when the cursor is
// in another column.
void look_up_partials_again(Session& s);
// Puts the first match of the strip into the call cell being typed; false when there is
// none (or the cursor is not in the call column).
bool Prend_partiel(Session& s);

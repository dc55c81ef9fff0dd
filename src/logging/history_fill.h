#pragma once

struct Session;

// Enter in the call cell of row: when no contact above it holds the same call, the empty
// name, club and number take the call history's values, and the status line says so.
// True when a value was filled (the operator then checks them before the contact is
// logged).
bool Remplit_historique(Session& s, int row);

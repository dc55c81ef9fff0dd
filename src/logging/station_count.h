#pragma once

struct Session;

// The station's own DXCC entity and continent looked up from its call sign, then the log
// counted (Recompte): what a log scores follows from its station and its cells alone,
// whichever log or station the session held before. Leaves the status line alone.
void count_log_of_its_station(Session& s);

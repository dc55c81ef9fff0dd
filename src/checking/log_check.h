#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "checking/check_results.h"
#include "checking/received_logs.h"

struct Session;

// Cross-checks every received log against the others and rescores each through the
// program's own scoring (see log_rescoring.h): each contact is confirmed, not in the other
// log (NIL), a busted call, a busted exchange, a unique or a duplicate; the rules say which
// are removed. members (call -> exchange, comparable) may be empty: what a station sent is
// then read from what the logs that worked it copied. s must hold the reference lists; its
// log is used for the counting. progress(done, total) is told after each log counted.
// categories (call -> 'A' to 'E', from the members list) gives the category of a log that
// names none. A listener's log (category E) is checked entry by entry against the heard
// stations' logs, and takes no part in the check of the others.
CheckResults check_logs(ReceivedLogs received, const CheckRules& rules,
                        const std::unordered_map<std::string, Exchange>& members, Session& s,
                        const std::function<void(int, int)>& progress = {},
                        const std::unordered_map<std::string, char>& categories = {});

// The category letter a log names ('A' to 'E' from the program's own category text, else
// from its Cabrillo power), or '?'.
char category_of(const ImportedStation& station);
// The score a log claims in its header, -1 when it claims none.
long long claimed_score_of(const ImportedStation& station);

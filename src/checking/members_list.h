#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "checking/check_results.h"

// The committee's members list (members.csv): one member a line, "call,name,club,number"
// or the same with ";" (a line with a ";" outside quotes is read with ";"), fields quoted or not as a
// spreadsheet writes them ("PAUL, JR", a doubled quote for a quote), in UTF-8 (with or
// without its byte-order mark) or Windows-1252. A first line without a call (the names of
// the columns) is skipped; so are blank lines. A field holds no line break.

struct MembersList {
  std::unordered_map<std::string, Exchange> members;  // call -> exchange, as written
  std::vector<RefusedMember> refused;                 // in line order
};

MembersList read_members_list(const std::string& bytes);

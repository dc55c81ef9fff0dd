#pragma once
#include <string>
#include <unordered_map>

// The categories a members list may give in a fifth field after "call;name;club;number": a
// letter A to E or the program's category text ("E: SWL"). Call -> letter, for the logs that
// name no category; lines without one are left out.
std::unordered_map<std::string, char> read_member_categories(const std::string& text);

#pragma once
#include <string>

#include "checking/check_results.h"
#include "checking/members_list.h"

struct LanguageTexts;

// What the committee is told of what the check left out, in the interface language, in
// UTF-8 (see published_text.h).

// Why a file of the folder is not checked: "neither ADIF nor Cabrillo (line 1)",
// "a named pipe (FIFO), never opened", "\"F5A?AA\" is not a call: ...".
std::string left_out_reason(const LanguageTexts& texts, const UnreadableLog& file);
// A file's name alone, as the reports show it.
std::string left_out_name(const UnreadableLog& file);

// "members.csv: 120 members read".
std::string members_read_text(const LanguageTexts& texts, int members);
// "members.csv, line 7 not read: 3 field(s) instead of 4 (call, name, club, number)".
std::string refused_member_text(const LanguageTexts& texts, const RefusedMember& line);

#pragma once
#include <string>

#include "checking/check_rules.h"

struct LanguageTexts;

// The rules in use, in one line of the interface language (UTF-8), for the top of every
// report.
std::string rules_text(const CheckRules& rules, const LanguageTexts& texts);

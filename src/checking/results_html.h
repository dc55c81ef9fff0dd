#pragma once
#include <ostream>

#include "checking/check_results.h"

struct LanguageTexts;

// results.html: the rules in use, the logs received and the contacts cross-checked, then
// the ranking of each category (A to E) with the figures of results.csv and the error rate,
// then the files that could not be read and the calls that sent two logs. One page that a
// browser shows and prints, in the interface language and its code page.
void write_results_html(const CheckResults& results, const LanguageTexts& texts,
                        std::ostream& out);

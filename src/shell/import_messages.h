#pragma once
#include <string>

#include "import/imported_log.h"

struct LanguageTexts;

// The texts of the log import, in the interface language of texts.

// Why the file was refused, naming its line; nothing was written.
std::string import_error_text(const LanguageTexts& texts, const ImportError& error);
// The file of the chosen name exists: the import never replaces it.
std::string import_exists_text(const LanguageTexts& texts, const std::string& name);
// "120 contacts imported, 3 left out, 2 duplicates".
std::string import_summary_text(const LanguageTexts& texts, int imported, int left_out,
                                int duplicates);
// One left-out record: "line 12: no call".
std::string left_out_text(const LanguageTexts& texts, const LeftOutRecord& record);

#pragma once
#include <string>

// The manual page (roff, section 1) written from the text --help prints: its usage line,
// description, options and arguments, so the two never disagree. `name` replaces the path
// of the executable in the usage line; `date` is shown in the page's footer.
std::string man_page_from_help(const std::string& help_text, const std::string& name,
                               const std::string& version, const std::string& date);

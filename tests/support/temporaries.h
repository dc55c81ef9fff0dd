#pragma once
#include <string>

// Names in folder that look like temporary or partial files (".tmp-", ".part-").
std::string temporaries_in(const std::string& folder);

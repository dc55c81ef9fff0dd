/*
 * Lists the names in a folder that hold .tmp- or .part-, each followed by a space. An empty result
 * means none were found or the folder could not be read.
 */
#include "support/temporaries.h"

#include <filesystem>

#include "model/operating_system.h"

std::string temporaries_in(const std::string& folder) {
  std::string found;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(os::to_path(folder), ec)) {
    const std::string name = os::from_path(e.path().filename());
    if (name.find(".tmp-") != std::string::npos || name.find(".part-") != std::string::npos)
      found += name + " ";
  }
  return found;
}

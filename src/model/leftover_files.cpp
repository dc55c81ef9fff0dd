/*
 * Names and finds the temporary files left beside a file. temp_pattern and temp_prefix build the
 * names the safe write uses. find lists the folder through os::names_in_folder and keeps the
 * entries made of the same prefix plus six letters or digits. remove deletes whatever find
 * returns.
 */
#include "model/leftover_files.h"

#include <cctype>

#include "model/operating_system.h"

namespace leftover_files {
namespace {

constexpr std::size_t kRandomChars = 6;

bool is_leftover_name(const std::string& entry, const std::string& prefix) {
  // The exact length rules out the file itself and any longer name that merely starts with the
  // prefix. For the prefix "log.160.tmp-" (12 characters), only 18-character names pass.
  if (entry.size() != prefix.size() + kRandomChars || entry.compare(0, prefix.size(), prefix) != 0)
    return false;
  for (std::size_t i = prefix.size(); i < entry.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
  return true;
}

}  // namespace

std::string temp_pattern(const std::string& path, const char* marker) {
  return temp_prefix(path, marker) + std::string(kRandomChars, 'X');
}

std::string temp_prefix(const std::string& path, const char* marker) { return path + marker; }

std::vector<std::string> find(const std::string& path, const char* marker) {
  auto slash = path.find_last_of('/');
  // A bare name is searched in "." and its leftovers come back as "./" + entry. A path such as
  // "/log.160" gives an empty folder, which is listed as "/" and joined as "/" + entry.
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string prefix = name + marker;
  std::vector<std::string> found;
  for (const std::string& entry : os::names_in_folder(folder.empty() ? "/" : folder))
    if (is_leftover_name(entry, prefix)) found.push_back(folder + "/" + entry);
  return found;
}

void remove(const std::string& path, const char* marker) {
  // The result of remove_file is not looked at. A leftover that stays is simply found again on the
  // next call.
  for (const std::string& leftover : find(path, marker)) os::remove_file(leftover);
}

}  // namespace leftover_files

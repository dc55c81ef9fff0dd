#pragma once
#include <string>
#include <vector>

// Temporary files that a killed process left beside the file it was replacing: the
// file's path + marker + the six characters mkstemp chose ("log.160.tmp-a1B2c3").
namespace leftover_files {

inline constexpr const char* kSaveMarker = ".tmp-";
inline constexpr const char* kDownloadMarker = ".part-";

// The temporary name pattern handed to mkstemp.
std::string temp_pattern(const std::string& path, const char* marker);
// The same without the six characters: what the safe write adds them to.
std::string temp_prefix(const std::string& path, const char* marker);
// Full paths of the leftovers of path, in no particular order.
std::vector<std::string> find(const std::string& path, const char* marker);
// Removes them; a leftover that cannot be removed stays for a later try.
void remove(const std::string& path, const char* marker);

}  // namespace leftover_files

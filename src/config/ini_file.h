#pragma once
#include <SimpleIni.h>

#include <cstddef>
#include <string>

// INI files by the profile-file rules: sections and keys match without regard to case, a
// missing file or key reads as the caller's default. Values are Windows-1252 bytes kept as
// they are. (CSimpleIniA is the case-insensitive flavour; CSimpleIniCaseA is case-sensitive.)
namespace ini_file {

using Ini = CSimpleIniA;

// The settings and language files hold a few kilobytes; a larger file is not read.
inline constexpr std::size_t kMaxIniBytes = 1u << 20;

// Loads path into ini. A missing file leaves ini empty and gives true; false when the file
// exists but cannot be read or is larger than kMaxIniBytes.
bool load(Ini& ini, const std::string& path);
// The text of the key, or fallback when the key is missing.
std::string text(const Ini& ini, const char* section, const char* key, const char* fallback);
// The integer of the key, or fallback when it is missing or not a whole decimal number.
int integer(const Ini& ini, const char* section, const char* key, int fallback);
// The whole file as bytes, "key=value" lines ending in CR LF; IoError when it cannot be made.
std::string compose(const Ini& ini);

}  // namespace ini_file

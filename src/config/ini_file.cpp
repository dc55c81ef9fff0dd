/*
 * Wraps SimpleIni for the settings and language files: load resets the parser and reads the file's
 * bytes, text and integer read keys with fallbacks, and compose writes the file back with CR LF
 * line ends.
 */
#include "config/ini_file.h"

#include "model/io_error.h"
#include "model/text_file.h"
#include "model/text_util.h"

namespace ini_file {

bool load(Ini& ini, const std::string& path) {
  // Reset and these flags make a reused Ini start empty, with one value per key and single-line
  // values.
  ini.Reset();
  ini.SetUnicode(false);
  ini.SetMultiKey(false);
  ini.SetMultiLine(false);
  ini.SetSpaces(false);
  if (!text_file::exists(path)) return true;
  std::string bytes;
  try {
    bytes = text_file::read_all(path, kMaxIniBytes);
  } catch (const IoError&) {
    return false;
  }
  return ini.LoadData(bytes) >= 0;
}

std::string text(const Ini& ini, const char* section, const char* key, const char* fallback) {
  return ini.GetValue(section, key, fallback);
}

int integer(const Ini& ini, const char* section, const char* key, int fallback) {
  const char* value = ini.GetValue(section, key, nullptr);
  return value ? text::to_int_or(value, fallback) : fallback;
}

std::string compose(const Ini& ini) {
  std::string saved;
  if (ini.Save(saved) < 0) throw IoError(KeyedText{Txt::MsgIoIniText, {}});
  // The library ends lines with the platform's newline; every file of the program uses CR LF.
  std::string out;
  out.reserve(saved.size() + saved.size() / 8);
  for (std::size_t i = 0; i < saved.size(); ++i) {
    char c = saved[i];
    // Dropping every CR and putting one before each LF turns "a\r\nb\n" into "a\r\nb\r\n" with no
    // doubled CR.
    if (c == '\r') continue;
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace ini_file

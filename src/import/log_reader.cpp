#include "import/log_reader.h"

#include <fstream>

#include "import/adif_reader.h"
#include "import/cabrillo_reader.h"
#include "import/log_source.h"
#include "model/text_util.h"
#include "model/operating_system.h"

namespace {

// Whether the first text of the stream, after blanks and a byte-order mark, opens a
// Cabrillo log. Reads a few bytes and goes back.
bool opens_cabrillo(std::istream& in) {
  std::string start(512, '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  start.resize(static_cast<std::size_t>(in.gcount()));
  in.clear();
  in.seekg(0);
  if (opens_with_bom(start)) start.erase(0, 3);
  const std::size_t first = start.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return false;
  return text::upper_ascii(start.substr(first, 13)) == "START-OF-LOG:";
}

}  // namespace

ImportRead read_log(std::istream& in) {
  return opens_cabrillo(in) ? read_cabrillo_log(in) : read_adif_log(in);
}

ImportRead read_log_file(const std::string& path) {
  std::ifstream in(os::to_path(path), std::ios::binary);
  if (!in) {
    ImportRead read;
    read.error = {ImportFault::Unreadable, 0, 0, {}};
    return read;
  }
  return read_log(in);
}

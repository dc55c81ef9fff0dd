/*
 * Makes a fresh folder for a test and removes it with its contents when the object ends.
 * write_file and read_file move bytes in binary mode, with no line-end translation.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <random>
#include <stdexcept>

#include "model/operating_system.h"

TempDir::TempDir() {
#ifdef _WIN32
  // The user's temporary folder, "/" between folders as everywhere in the program.
  std::random_device seed;
  std::mt19937 random(seed());
  const std::filesystem::path temp = std::filesystem::temp_directory_path();
  // create_directory fails on a name that already exists, so no folder is shared. After 100 taken
  // names the constructor throws.
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const std::filesystem::path folder = temp / ("kova-test-" + std::to_string(random() % 1000000));
    std::error_code ec;
    if (std::filesystem::create_directory(folder, ec)) path_ = os::from_path(folder);
  }
  if (path_.empty()) throw std::runtime_error("no temporary folder");
#else
  std::string pattern = "/tmp/kova-test-XXXXXX";
  // mkdtemp fills in the Xs in place and creates the folder.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
#endif
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may take away the folder's write permission. It is given back first so the removal can
  // go through; any failure is ignored.
  std::filesystem::permissions(os::to_path(path_), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(os::to_path(path_), ec);
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(os::to_path(path), std::ios::binary);
  out << bytes;
}

std::string read_file(const std::string& path) {
  std::ifstream in(os::to_path(path), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The core reaches the operating system through model/operating_system.h alone: its POSIX
// and Windows sides are the only sources below the adapters and the windows that include a
// system header, so that the core builds for both systems from the same sources.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/operating_system.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const char* const kSystemHeaders[] = {"<unistd.h>", "<fcntl.h>", "<sys/", "<dirent.h>",
                                      "<windows.h>", "<io.h>", "<unicode/", "<pwd.h>",
                                      "<signal.h>", "<dlfcn.h>", "<netinet/", "<poll.h>"};

// Calls fn(file, line number, line) for every line of the core's sources but the seam's.
template <typename Fn>
int for_each_core_line(Fn fn) {
  const fs::path sources = KOVA_SOURCE_DIR "/src";
  int files = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(sources)) {
    const std::string relative = fs::relative(e.path(), sources).generic_string();
    const std::string folder = relative.substr(0, relative.find('/'));
    if (!e.is_regular_file() || folder == "platform" || folder == "ui" || folder == "app") continue;
    if (relative.rfind("model/operating_system_", 0) == 0) continue;
    ++files;
    std::ifstream in(e.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) fn(relative, n, line);
  }
  return files;
}

TEST(OperatingSystemSeam, OnlyTheSeamIncludesSystemHeadersInTheCore) {
  const int files = for_each_core_line([](const std::string& file, int n, const std::string& line) {
    for (const char* header : kSystemHeaders)
      EXPECT_FALSE(line.rfind("#include", 0) == 0 && line.find(header) != std::string::npos)
          << file << ":" << n << ": " << line;
  });
  EXPECT_GT(files, 150);
}

// The core's paths are UTF-8 with "/" between folders: a std::filesystem path is made from
// one with os::to_path and read back with os::from_path. Made from a narrow string, Windows
// reads it in the ANSI code page ("Journaux été" becomes another folder); read back with
// string(), it has "\" between folders.
TEST(OperatingSystemSeam, TheCoreMakesAndReadsPathsThroughTheSeam) {
  const char* const kNarrowRoads[] = {".string()", ".generic_string()", "fs::path(",
                                      "filesystem::path(", ".u8string()"};
  for_each_core_line([&](const std::string& file, int n, const std::string& line) {
    for (const char* road : kNarrowRoads)
      EXPECT_EQ(line.find(road), std::string::npos) << file << ":" << n << ": " << line;
  });
}

// The times of files compare with each other and with the clock on both systems: from 1970,
// in nanoseconds (Windows counts from 1601 in steps of 100, which would overflow them).
TEST(OperatingSystemSeam, AFileJustWrittenIsDatedNow) {
  TempDir dir;
  write_file(dir.file("now.txt"), "x");
  const long long now_ns = static_cast<long long>(std::time(nullptr)) * 1000000000LL;
  const long long hour_ns = 3600LL * 1000000000LL;
  EXPECT_NEAR(static_cast<double>(os::modified_ns(dir.file("now.txt"))),
              static_cast<double>(now_ns), static_cast<double>(hour_ns));
  EXPECT_EQ(os::modified_ns(dir.file("missing.txt")), -1);
}

}  // namespace

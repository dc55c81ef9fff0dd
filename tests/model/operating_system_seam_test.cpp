// The core reaches the operating system through model/operating_system.h alone: its POSIX
// and Windows sides are the only sources below the adapters and the windows that include a
// system header, so that the core builds for both systems from the same sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kSystemHeaders[] = {"<unistd.h>", "<fcntl.h>", "<sys/", "<dirent.h>",
                                      "<windows.h>", "<io.h>", "<unicode/", "<pwd.h>",
                                      "<signal.h>", "<dlfcn.h>", "<netinet/", "<poll.h>"};

TEST(OperatingSystemSeam, OnlyTheSeamIncludesSystemHeadersInTheCore) {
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
    for (int n = 1; std::getline(in, line); ++n)
      for (const char* header : kSystemHeaders)
        EXPECT_FALSE(line.rfind("#include", 0) == 0 && line.find(header) != std::string::npos)
            << relative << ":" << n << ": " << line;
  }
  EXPECT_GT(files, 150);
}

}  // namespace

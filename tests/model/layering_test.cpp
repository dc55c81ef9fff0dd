// Each folder of src/ stands on a floor (CMakeLists.txt, KOVA_FLOORS) and includes only the
// headers of its own folder and of the floors below. The build already refuses another
// include (the folder's headers are all it can reach); this names every one at once, with
// its file and line, and keeps the floors of the build and of the sources the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Floor of each folder, from KOVA_FLOORS: floors from the bottom up, separated by "|", the
// folders of one floor by blanks.
std::map<std::string, int> floors_of(const std::string& table) {
  std::map<std::string, int> floor;
  std::istringstream floors(table);
  std::string one;
  for (int n = 0; std::getline(floors, one, '|'); ++n) {
    std::istringstream folders(one);
    for (std::string folder; folders >> folder;) floor[folder] = n;
  }
  return floor;
}

// Whether a source of folder `from` may include a header of folder `to`.
bool may_include(const std::map<std::string, int>& floor, const std::string& from,
                 const std::string& to) {
  if (from == to) return true;
  auto f = floor.find(from), t = floor.find(to);
  return f != floor.end() && t != floor.end() && t->second < f->second;
}

// The folder of each #include "folder/name.h" of a source, with its line number.
std::vector<std::pair<int, std::string>> included_folders(const fs::path& file) {
  std::vector<std::pair<int, std::string>> found;
  std::ifstream in(file);
  std::string line;
  const std::string directive = "#include \"";
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.rfind(directive, 0) != 0) continue;
    const std::string header = line.substr(directive.size());
    // The meta-object code Qt generates for a source's own classes is the source's own.
    if (header.find(".moc\"") != std::string::npos) continue;
    const auto slash = header.find('/');
    found.emplace_back(n, slash == std::string::npos ? std::string() : header.substr(0, slash));
  }
  return found;
}

const fs::path kSources = KOVA_SOURCE_DIR "/src";

TEST(Layering, TheRuleAllowsOnlyTheOwnFolderAndTheFloorsBelow) {
  const auto floor = floors_of("low|mid1 mid2|high");
  const struct Case {
    const char* from;
    const char* to;
    bool allowed;
  } cases[] = {
      {"high", "low", true},     {"high", "mid2", true},    {"mid1", "low", true},
      {"mid1", "mid1", true},    {"low", "mid1", false},    {"low", "high", false},
      {"mid1", "mid2", false},   {"mid2", "high", false},   {"low", "unknown", false},
      {"unknown", "low", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(may_include(floor, c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

TEST(Layering, EveryFolderOfTheSourcesHasAFloor) {
  const auto floor = floors_of(KOVA_FLOORS);
  int folders = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(kSources)) {
    if (!e.is_directory()) continue;
    ++folders;
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(floor.count(name)) << name << " is on no floor of CMakeLists.txt";
  }
  EXPECT_GT(folders, 10);
}

TEST(Layering, EverySourceIncludesOnlyItsFolderAndTheFloorsBelow) {
  const auto floor = floors_of(KOVA_FLOORS);
  int files = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(kSources)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    ++files;
    const std::string from = fs::relative(e.path(), kSources).begin()->string();
    for (const auto& [line, to] : included_folders(e.path()))
      EXPECT_TRUE(may_include(floor, from, to))
          << fs::relative(e.path(), kSources).string() << ":" << line << " includes from "
          << (to.empty() ? std::string("no folder") : to);
  }
  EXPECT_GT(files, 200);
}

// The model is the ground floor: its sources include nothing but the model.
TEST(Layering, ModelIncludesNothingAboveIt) {
  int files = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(kSources / "model")) {
    ++files;
    for (const auto& [line, to] : included_folders(e.path()))
      EXPECT_EQ(to, "model") << e.path().filename() << ":" << line;
  }
  EXPECT_GT(files, 10);
}

}  // namespace

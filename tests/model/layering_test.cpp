// The model layer reads and writes the log and files; what follows from them (language,
// SMTP guess, country, windows) is decided above it. Its sources include nothing of the
// layers above, so a call up from a loader does not even compile into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool allowed_in_model(const std::string& header) {
  return header.rfind("model/", 0) == 0 ||
         header == "refdata/reference_data.h";
}

TEST(Layering, ModelIncludesNothingAboveIt) {
  namespace fs = std::filesystem;
  int files = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(KOVA_SOURCE_DIR "/src/model")) {
    ++files;
    std::ifstream in(e.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      const std::string directive = "#include \"";
      if (line.rfind(directive, 0) != 0) continue;
      std::string header = line.substr(directive.size(), line.find('"', directive.size()) -
                                                             directive.size());
      EXPECT_TRUE(allowed_in_model(header)) << e.path().filename() << ":" << n << " " << header;
    }
  }
  EXPECT_GT(files, 10);
}

}  // namespace

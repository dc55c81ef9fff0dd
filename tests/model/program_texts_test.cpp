// The program's texts are Windows-1252 bytes: a text written as UTF-8 among them shows as
// "Ã©" where "é" was meant. The windows' own Qt texts are UTF-8, spelled with \u escapes.
// These tests read every string literal of the sources and check its bytes by where the
// text goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/source_literals.h"

namespace {

namespace fs = std::filesystem;

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The windows and the program's start: their literals are QString texts unless handed to a
// function that reads Windows-1252.
bool in_windows(const std::string& relative) {
  return relative.rfind("ui/", 0) == 0 || relative.rfind("app/", 0) == 0;
}

bool reads_windows_1252(const std::string& call) {
  for (const char* f : {"toQt", "showInfo", "showError", "askYesNoCancel", "askOkCancel"})
    if (call == f) return true;
  return false;
}

// Why a literal of the file is wrong; empty when it is right.
std::string fault(const std::string& relative, const SourceLiteral& l) {
  if (l.wide) return {};
  const bool windows_1252 = !in_windows(relative) || reads_windows_1252(l.call);
  if (windows_1252 && holds_utf8_sequence(l.bytes))
    return "UTF-8 in a Windows-1252 text: write its letters as \\xE9";
  if (l.raw_non_ascii)
    return "a letter written as it is: spell it \\u00e9 in a Qt text, \\xE9 in a program text";
  return {};
}

std::vector<std::string> faults_in(const std::string& relative, const std::string& source) {
  std::vector<std::string> out;
  for (const SourceLiteral& l : string_literals(source)) {
    const std::string why = fault(relative, l);
    if (!why.empty()) out.push_back(relative + ":" + std::to_string(l.line) + ": " + why);
  }
  return out;
}

TEST(ProgramTexts, LiteralsAreReadAsTheCompilerReadsThem) {
  const struct Case {
    const char* source;
    std::vector<std::string> bytes;
    std::vector<std::string> calls;
  } cases[] = {
      {"f(\"\\xE9t\\xE9\");", {"\xE9t\xE9"}, {"f"}},
      {"x = \"\\u00e9\" \"t\\303\\251\";", {"\xC3\xA9t\xC3\xA9"}, {""}},
      // Adjacent literals are one text, even across a comment and a line end.
      {"g( \"\\xC3\" /* e */\n \"\\xA9\" );", {"\xC3\xA9"}, {"g"}},
      // Neither comments, character literals, digit separators nor directives hide or make
      // a text.
      {"#include \"x\\xC3\\xA9.h\"\n// \"\\xC3\\xA9\"\nchar q = '\"'; int n = 1'000; "
       "h(\"a\\\"b\", 'x');",
       {"a\"b"}, {"h"}},
      {"s = R\"(\\xC3)\" \"\\xA9\"sv; w = L\"\\u00e9\";", {"\\xC3\xA9", "\xC3\xA9"}, {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    std::vector<std::string> bytes, calls;
    for (const SourceLiteral& l : string_literals(c.source)) {
      bytes.push_back(l.bytes);
      calls.push_back(l.call);
    }
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST(ProgramTexts, AUtf8TextIsFoundWhereWindows1252IsExpected) {
  const struct Case {
    const char* file;
    const char* source;
    bool faulty;
  } cases[] = {
      {"shell/mail_window_logic.cpp", "showInfo(\"Le mot de passe n'a pas \xC3\xA9t\xC3\xA9 m\xC3\xA9moris\xC3\xA9\");",
       true},
      {"shell/mail_window_logic.cpp", "showInfo(\"Le mot de passe n'a pas \\xE9t\\xE9 m\\xE9moris\\xE9\");",
       false},
      {"config/x.h", "k = \"Op\\u00e9rateur\";", true},
      {"config/x.h", "k = \"Op\\xC3\\xA9rateur\";", true},
      {"config/x.h", "k = \"Op\\xC3\" \"\\xA9rateur\";", true},
      // Windows-1252 letters that merely follow one another.
      {"config/x.h", "k = \"\\xC9t\\xE9 \\xE0 \\xAB \\xE9\\xE9 \\xBB\";", false},
      // Qt texts of the windows are UTF-8, but not when a Windows-1252 reader takes them.
      {"ui/w.cpp", "setToolTip(\"Pr\\u00e9nom\");", false},
      {"ui/w.cpp", "setText(toQt(\"Pr\\u00e9nom\"));", true},
      {"ui/w.cpp", "view_.showError(\"Pr\\u00e9nom\");", true},
      {"ui/w.cpp", "setToolTip(\"Pr\xC3\xA9nom\");", true},
      {"ui/w.cpp", "reason = \"r\\xE9pond\";", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(faults_in(c.file, c.source).empty(), !c.faulty) << c.file << ": " << c.source;
}

// Every text of the program's sources.
TEST(ProgramTexts, NoneIsUtf8WhereWindows1252IsExpected) {
  const fs::path src = KOVA_SOURCE_DIR "/src";
  std::vector<std::string> faults;
  std::size_t literals = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string source = file_text(e.path());
    literals += string_literals(source).size();
    for (std::string& f : faults_in(fs::relative(e.path(), src).generic_string(), source))
      faults.push_back(std::move(f));
  }
  EXPECT_GT(literals, 1000u) << "the sources were not read";
  EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace

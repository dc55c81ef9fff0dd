#include "shell/work_file_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/file_locations.h"
#include "model/session.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

namespace {

const std::string kFixture = std::string(KOVA_TEST_DATA_DIR) + "/model/small_log.160";

struct WorkFileLoadTest : SessionTest {
  void SetUp() override {
    set_program_folder(s.files, dir.path());
    std::filesystem::copy(KOVA_SOURCE_DIR "/data/Langues", s.files.Dossier_langues,
                          std::filesystem::copy_options::recursive);
    write_file(dir.file("SMTP.csv"), "domain;smtp;port\r\nexample;smtp.example.org;25\r\n");
  }
};

// The address guesses the server once its line was read; the language follows the file
// once the whole header was read; a file cut earlier changes neither.
TEST_F(WorkFileLoadTest, AppliesTheAddressAndLanguageTheFileGot) {
  const std::string fixture = read_file(kFixture);
  const std::string email_line = "f6abc@example.org\r\n";
  const std::size_t after_email = fixture.find(email_line) + email_line.size();
  const struct Case {
    const char* name;
    std::string bytes;
    const char* smtp;
    bool language_applied;
  } cases[] = {
      {"whole file", fixture, "smtp.example.org", true},
      {"cut after the address", fixture.substr(0, after_email), "smtp.example.org", false},
      {"cut before the address", fixture.substr(0, fixture.find("Wform1:")), "before", false},
  };
  for (const Case& c : cases) {
    Session t{clock};
    t.files = s.files;
    t.start.Edit_smtp = "before";
    t.textes.Msg_nom_fichier = "before";
    write_file(dir.file("log.160"), c.bytes);
    load_work_file(t, view, dir.file("log.160"));
    EXPECT_EQ(t.start.Edit_smtp, c.smtp) << c.name;
    EXPECT_EQ(t.textes.Msg_nom_fichier != "before", c.language_applied) << c.name;
  }
}

}  // namespace

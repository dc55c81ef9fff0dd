#include "shell/work_file_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/file_locations.h"
#include "session/session.h"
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

// Whichever window loads it, the file's club replaces the one on screen; a club the list
// lacks is kept as it stands and reported in the file's language, here Hungarian.
TEST_F(WorkFileLoadTest, TheFilesClubReplacesTheOneOnScreen) {
  std::string hungarian = read_file(kFixture);
  hungarian.replace(hungarian.find("\r\n1\r\nWform1:"), 12, "\r\n5\r\nWform1:");
  write_file(dir.file("log.160"), hungarian);
  const struct Case {
    const char* entry;  // of the club list, beside "<NM>" and "REF"
    int selected;
    const char* shown;  // the Club box's text when it is no entry
    bool reported;
  } cases[] = {
      {"AB-CD", 1, "", false},
      {"ZULU", -1, "ABCD", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Session t{clock};
    t.files = s.files;
    t.start.Club_items = {"<NM>", c.entry, "REF"};
    t.start.Club_index = 2;
    view.infos.clear();
    load_work_file(t, view, dir.file("log.160"));
    EXPECT_EQ(t.start.Club_index, c.selected);
    EXPECT_EQ(t.start.Club_text, c.shown);
    ASSERT_EQ(t.textes.code_page, 1250);
    if (c.reported) {
      EXPECT_NE(t.textes.Msg_club_absent, LanguageTexts().Msg_club_absent);
      EXPECT_EQ(view.infos, std::vector<std::string>{t.textes.Msg_club_absent + " ABCD"});
    } else {
      EXPECT_TRUE(view.infos.empty());
    }
  }
}

}  // namespace

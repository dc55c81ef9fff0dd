// A work file given on the command line opens the start window in the interface language
// that follows from the settings and the file, with no text left in another language: the
// same texts as when the flag of that language is clicked.
#include <QTest>
#include <string>

#include "export/export_sample.h"
#include "model/text_file.h"
#include "session/session.h"
#include "session/work_file.h"
#include "shown_texts.h"
#include "support/scripted_view.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

class CommandLineLanguageTest : public ProgramFixture {
 protected:
  // A work file of a station whose interface was in that language when it was saved.
  std::string workFileIn(int language) {
    FakeClock file_clock;
    Session s(file_clock);
    ScriptedView view;
    export_sample::set_station(s);
    s.station.langue = language;
    const std::string path = dir.file("f5aaa.160");
    EXPECT_TRUE(Sauve_fichier(s, view, path));
    return path;
  }

  // The program started again, as `KOVA_160Z f5aaa.160` is, with the settings file's
  // language and the file's; the start window's texts once it is seen.
  ShownTexts startWindowTexts(int settings_language, int file_language) {
    program.reset();
    const std::string file = workFileIn(file_language);
    text_file::write_or_throw(dir.file("KOVA_160.ini"),
                              "[Langage]\r\nLg=" + std::to_string(settings_language) + "\r\n");
    ProgramServices services;
    services.downloader = &downloader;
    services.passwords = &passwords;
    program = std::make_unique<Program>(dir.path(), clock, services);
    program->start(file);
    StartWindow& w = program->startWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
    EXPECT_EQ(program->session().station.langue, file_language);
    ShownTexts texts;
    collect_shown_texts(&w, "start", texts);
    // The reference update's line comes and goes with the background download, whatever
    // road opened the log: its words are checked where the update is.
    std::erase_if(texts, [](const auto& t) { return t.first.ends_with("/Label_mise_a_jour.text"); });
    return texts;
  }
};

TEST_F(CommandLineLanguageTest, TheStartWindowShowsNoTextOfAnotherLanguage) {
  const ShownTexts french = startWindowTexts(1, 1);
  ASSERT_GT(french.size(), 30u) << "the walk reaches the controls";
  const ShownTexts english = startWindowTexts(2, 2);
  const struct Case {
    const char* road;
    int settings, file;
    bool english_is_foreign;
  } cases[] = {
      {"English settings, English file", 2, 2, false},
      {"French settings, English file", 1, 2, false},
      {"German settings, German file", 3, 3, true},
      {"English settings, Dutch file", 2, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    const ShownTexts texts = startWindowTexts(c.settings, c.file);
    EXPECT_EQ(texts.size(), french.size()) << "the same controls show a text";
    for (const std::string& fault :
         left_untranslated(texts, french, c.english_is_foreign ? &english : nullptr))
      ADD_FAILURE() << fault;
  }
}

}  // namespace

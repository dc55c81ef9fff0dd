// Each window built in each interface language shows no text left in French, nor in
// English where the language is another: every visible text of the controls is compared
// with the same control's text in the French and the English window.
#include <QMenuBar>
#include <QTest>

#include "config/language.h"
#include "session/session.h"
#include "model/text_file.h"
#include "support/scripted_view.h"
#include "ui/about_box.h"
#include "ui/clickable_label.h"
#include "ui/guarded.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/radio_dialog.h"
#include "ui/start_window.h"
#include "ui/stats_window.h"
#include "shown_texts.h"
#include "ui_fixture.h"

namespace {

using Texts = ShownTexts;

class EveryLanguageWindowTest : public ProgramFixture {
 protected:
  // Every window's texts in the language of the flag clicked.
  Texts windowsIn(const char* flag) {
    QTest::mouseClick(program->startWindow().findChild<ClickableLabel*>(flag), Qt::LeftButton);
    Texts texts;
    collect_shown_texts(&program->startWindow(), "start", texts);
    collect_shown_texts(&program->logWindow(), "log", texts);
    collect_shown_texts(&program->mailWindow(), "mail", texts);
    collect_shown_texts(&program->aboutBox(), "about", texts);
    RadioDialog radio(program->session().radio.settings, program->session().textes);
    collect_shown_texts(&radio, "radio", texts);
    StatsWindow stats(program->session());
    stats.showFigures();
    collect_shown_texts(&stats, "stats", texts);
    return texts;
  }
};

TEST_F(EveryLanguageWindowTest, NoWindowShowsAnotherLanguagesText) {
  program->start();
  const Texts french = windowsIn("Image_F");
  ASSERT_GT(french.size(), 100u) << "the walk reaches the controls";
  const Texts english = windowsIn("Image_G");
  const struct Language {
    const char* flag;
    const char* name;
  } languages[] = {{"Image_G", "English"}, {"Image_DL", "German"}, {"Image_PA", "Dutch"},
                   {"Image_HA", "Hungarian"}};
  for (const Language& l : languages) {
    const Texts texts = l.flag == std::string("Image_G") ? english : windowsIn(l.flag);
    EXPECT_EQ(texts.size(), french.size()) << l.name << ": the same controls show a text";
    const Texts* other = l.flag == std::string("Image_G") ? nullptr : &english;
    for (const std::string& fault : left_untranslated(texts, french, other))
      ADD_FAILURE() << l.name << " " << fault;
  }
}

// A French text added to a window is found in the other languages, and only it.
TEST_F(EveryLanguageWindowTest, AFrenchTextLeftInAWindowIsFound) {
  program->start();
  auto* extra = new QLabel(QString::fromUtf8("Fr\u00e9quence"), &program->mailWindow());
  extra->setObjectName("Label_extra");
  const Texts french = windowsIn("Image_F");
  const Texts english = windowsIn("Image_G");
  const Texts german = windowsIn("Image_DL");
  const std::vector<std::string> expected{"mail/Label_extra.text: Fr\u00e9quence"};
  EXPECT_EQ(left_untranslated(german, french, &english), expected);
}

// A file error that escapes a window's action is shown worded in the interface language.
TEST(GuardedAction, AFileErrorIsShownInTheInterfaceLanguage) {
  FakeClock clock;
  Session s(clock);
  s.files.Dossier_langues = KOVA_SOURCE_DIR "/data/Langues";
  ScriptedView view;
  ASSERT_TRUE(choose_language(s, view, 3));
  run_guarded(view, s.textes, [] { text_file::read_all("/nonexistent/kova.txt"); });
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_EQ(view.errors[0],
            "E/A-Fehler 2: /nonexistent/kova.txt kann nicht ge\xF6" "ffnet werden (No such file or "
            "directory)");
}

}  // namespace

// Each window built in each interface language shows no text left in French, nor in
// English where the language is another: every visible text of the controls is compared
// with the same control's text in the French and the English window.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "config/language.h"
#include "session/session.h"
#include "model/text_file.h"
#include "support/scripted_view.h"
#include "support/shared_words.h"
#include "ui/about_box.h"
#include "ui/clickable_label.h"
#include "ui/guarded.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/radio_dialog.h"
#include "ui/start_window.h"
#include "ui/stats_window.h"
#include "ui_fixture.h"

namespace {

using Texts = std::map<std::string, QString>;

// The texts an operator reads on the object and its children, by where they stand: the
// path of object names (or class and place among the siblings) and the property.
void collect(const QObject* o, const std::string& path, Texts& out) {
  auto keep = [&](const char* property, const QString& text) {
    if (!text.trimmed().isEmpty()) out[path + "." + property] = text;
  };
  if (auto* w = qobject_cast<const QWidget*>(o)) {
    if (w->isWindow()) keep("title", w->windowTitle());
    keep("tip", w->toolTip());
  }
  if (auto* l = qobject_cast<const QLabel*>(o)) keep("text", l->text());
  if (auto* b = qobject_cast<const QAbstractButton*>(o)) keep("text", b->text());
  if (auto* g = qobject_cast<const QGroupBox*>(o)) keep("title", g->title());
  if (auto* m = qobject_cast<const QMenu*>(o)) keep("title", m->title());
  if (auto* e = qobject_cast<const QLineEdit*>(o)) keep("placeholder", e->placeholderText());
  // An action never shown (a command kept for later) has no text to read.
  if (auto* a = qobject_cast<const QAction*>(o); a && a->isVisible()) {
    keep("text", a->text());
    keep("tip", a->toolTip());
  }
  // The program's own choices; the club, country, category and folder lists are data.
  if (auto* c = qobject_cast<const QComboBox*>(o); c && c->objectName() == "ComboBox_securite")
    for (int i = 0; i < c->count(); ++i) keep(("item" + std::to_string(i)).c_str(), c->itemText(i));
  if (auto* h = qobject_cast<const QHeaderView*>(o); h && h->model())
    for (int i = 0; i < h->count(); ++i)
      keep(("header" + std::to_string(i)).c_str(),
           h->model()->headerData(i, h->orientation()).toString());
  int place = 0;
  for (const QObject* child : o->children()) {
    const QString name = child->objectName();
    const std::string step = name.isEmpty() || name.startsWith("qt_")
                                 ? child->metaObject()->className() + std::to_string(place)
                                 : name.toStdString();
    ++place;
    collect(child, path + "/" + step, out);
  }
}

// Where a window shows a text of French (or of English, when given) that is not a name,
// number or word the languages share.
std::vector<std::string> left_untranslated(const Texts& texts, const Texts& french,
                                           const Texts* english) {
  std::vector<std::string> faults;
  auto same_as = [](const Texts& other, const std::string& where, const QString& text) {
    auto it = other.find(where);
    return it != other.end() && it->second == text;
  };
  for (const auto& [where, text] : texts) {
    if (only_shared_words(text.toStdString())) continue;
    if (same_as(french, where, text) || (english && same_as(*english, where, text)))
      faults.push_back(where + ": " + text.toStdString());
  }
  return faults;
}

class EveryLanguageWindowTest : public ProgramFixture {
 protected:
  // Every window's texts in the language of the flag clicked.
  Texts windowsIn(const char* flag) {
    QTest::mouseClick(program->startWindow().findChild<ClickableLabel*>(flag), Qt::LeftButton);
    Texts texts;
    collect(&program->startWindow(), "start", texts);
    collect(&program->logWindow(), "log", texts);
    collect(&program->mailWindow(), "mail", texts);
    collect(&program->aboutBox(), "about", texts);
    RadioDialog radio(program->session().radio.settings, program->session().textes);
    collect(&radio, "radio", texts);
    StatsWindow stats(program->session());
    stats.showFigures();
    collect(&stats, "stats", texts);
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

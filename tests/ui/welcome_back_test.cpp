// A returning operator: the second start of the program opens the last run's work file
// again, its station data shown and OK one key away; a file gone or unreadable is told and
// the window is the empty form of a first start, the settings still naming the file.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "session/session.h"
#include "model/text_file.h"
#include "ui/log_window.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

struct WelcomeBackTest : ProgramFixture {
  // Ends the running program and starts it again in the same folder, as the next run.
  StartWindow& startAgain() {
    program.reset();
    boxes.texts.clear();
    downloader.tries = 0;
    ProgramServices services;
    services.downloader = &downloader;
    services.passwords = &passwords;
    program = std::make_unique<Program>(dir.path(), clock, services);
    program->start();
    start_texts = boxes.texts;  // what the start said, before the update's report
    waitForUpdateReport(2);
    StartWindow& w = program->startWindow();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow() && QApplication::focusWidget(); },
                                kPatienceMs));
    return w;
  }
  QString text(const char* name) {
    return program->startWindow().findChild<QLineEdit*>(name)->text();
  }
  QStringList start_texts;
};

// The station data complete in the work file, as an operator's first run leaves them.
void complete_station(Session& s) {
  Station& st = s.station;
  st.prenom = st.nom = st.nr_club = st.ville = st.zip = st.pays = "X";
}

TEST_F(WelcomeBackTest, ASecondStartReopensTheLastLogWithOneKey) {
  complete_station(program->session());
  createLogAndEnter("f6abc");
  ASSERT_TRUE(program->logWindow().isVisible());
  const std::string path = program->session().files.Chemin_fichier;

  StartWindow& w = startAgain();
  EXPECT_TRUE(start_texts.isEmpty()) << start_texts.join("|").toStdString();
  EXPECT_EQ(text("call"), "F6ABC");
  // Counted with the countries, read ahead of the start window's first paint.
  EXPECT_EQ(program->session().station.dxcc, "F");
  EXPECT_GT(program->session().start.ComboBox_DXCC_items.size(), 100u);
  EXPECT_EQ(text("Ville"), "X");
  auto* ok = w.findChild<QPushButton*>("BitBtn_OK");
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), ok);
  auto* welcome = w.findChild<QLabel*>("Label_bienvenue");
  EXPECT_TRUE(welcome->isVisible());
  EXPECT_TRUE(welcome->text().contains("f6abc.160")) << welcome->text().toStdString();

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return program->logWindow().isVisible(); }, kPatienceMs));
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(program->session().files.Chemin_fichier, path);
}

TEST_F(WelcomeBackTest, ALastLogGoneOrUnreadableIsToldAndTheFormStartsEmpty) {
  const struct Case {
    const char* what;
    void (*spoil)(const std::string& path);
  } cases[] = {
      {"deleted", [](const std::string& p) { std::filesystem::remove(p); }},
      {"a folder in its place",
       [](const std::string& p) {
         std::filesystem::remove(p);
         std::filesystem::create_directory(p);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program.reset();
    SetUp();
    createLogAndEnter("gone");
    const std::string path = program->session().files.Chemin_fichier;
    const std::string kept = text_file::read_all(path);
    c.spoil(path);

    StartWindow& w = startAgain();
    ASSERT_EQ(start_texts.size(), 1);
    EXPECT_TRUE(start_texts[0].startsWith("Le dernier fichier de travail gone.160 n'a pas pu"))
        << start_texts[0].toStdString();
    EXPECT_EQ(text("call"), "");
    EXPECT_FALSE(w.findChild<QPushButton*>("BitBtn_OK")->isEnabled());
    EXPECT_FALSE(w.findChild<QLabel*>("Label_bienvenue")->isVisible());
    EXPECT_TRUE(program->session().files.Nom_fichier.empty());

    // Nothing lost: the file put back, the next start opens it.
    std::filesystem::remove_all(path);
    text_file::write_or_throw(path, kept);
    startAgain();
    EXPECT_TRUE(start_texts.isEmpty());
    EXPECT_EQ(text("call"), "F6ABC");
  }
}

}  // namespace

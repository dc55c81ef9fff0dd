#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "model/session.h"
#include "ui/log_window.h"
#include "ui/reference_update_runner.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

using StartWindowTest = ProgramFixture;

template <typename W = QLineEdit>
W* control(Program& p, const char* name) {
  W* w = p.startWindow().findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

TEST_F(StartWindowTest, ActivationTriesBothReferenceDownloadsAndReports) {
  program->start();
  auto* report = control<QLabel>(*program, "Label_mise_a_jour");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return downloader.tries == 2 && !program->referenceUpdate().running(); }, 5000));
  EXPECT_TRUE(report->isVisible());
  EXPECT_EQ(downloader.tries.load(), 2);
  EXPECT_TRUE(boxes.texts.isEmpty()) << "the report takes no box";
  EXPECT_TRUE(report->text().contains("KOVA_CLUBS.txt: \u00e9" "chec"));
  EXPECT_TRUE(report->text().contains("KOVA_OFF_STN.txt: \u00e9" "chec"));
}

TEST_F(StartWindowTest, AStationTypedWithTheKeyboardCreatesAFileAndEntersTheLog) {
  program->start();
  waitForUpdateReport(2);
  StartWindow& w = program->startWindow();
  w.activateWindow();
  QTest::qWaitFor([&] { return w.isActiveWindow(); }, 2000);

  QLineEdit* call = control(*program, "call");
  call->setFocus();
  QTest::keyClicks(call, " f6abc ");
  EXPECT_EQ(call->text(), " F6ABC ");
  QTest::keyClick(call, Qt::Key_Return);  // Enter moves on; leaving trims the call
  EXPECT_EQ(call->text(), "F6ABC");
  EXPECT_EQ(program->session().station.dxcc, "F");
  EXPECT_EQ(control<QComboBox>(*program, "ComboBox_DXCC")->currentText(), "F");

  const struct {
    const char* name;
    const char* typed;
  } fields[] = {{"nr_club", "123"}, {"Prenom", "jean"}, {"nom", "dupont"},
                {"Ville", "paris"}, {"Zip", "75001"},  {"pays", "france"}};
  for (const auto& f : fields) {
    QLineEdit* e = control(*program, f.name);
    e->setFocus();
    QTest::keyClicks(e, f.typed);
    QTest::keyClick(e, Qt::Key_Return);
  }
  EXPECT_EQ(control(*program, "nom")->text(), "DUPONT");
  auto* ok = control<QPushButton>(*program, "BitBtn_OK");
  EXPECT_FALSE(ok->isEnabled());  // no work file yet

  w.choosePath = [&](StartWindow::FileChoice) {
    return QString::fromStdString(dir.file("Files/essai.txt"));
  };
  QTest::mouseClick(control<QPushButton>(*program, "BitBtn_creer"), Qt::LeftButton);
  EXPECT_TRUE(std::filesystem::exists(dir.file("Files/essai.160")));
  EXPECT_EQ(control<QLabel>(*program, "Label_nomfichier")->text(), "Fichier : essai.160");
  ASSERT_TRUE(ok->isEnabled());

  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_TRUE(program->logWindow().isVisible());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(program->logWindow().windowTitle(), "KOVA 160z - Log CW 160 m  essai.160 - (1 QSO)");
  EXPECT_EQ(program->logWindow().findChild<QLabel*>("StaticText2")->text(),
            "0 pts  x  0 multis  = 0");
  EXPECT_EQ(program->session().station.nom, "DUPONT");
}

}  // namespace

// The power category and the club picked in the start window, with the keyboard and the
// mouse as an operator does, and the category carried into every file the program writes.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "session/session.h"
#include "model/text_file.h"
#include "shell/start_window_logic.h"
#include "ui/log_window.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

class CategoryPickTest : public ProgramFixture {
 protected:
  // A station complete but for the category, a new work file, the start window active.
  void openStartWindow() {
    Session& s = program->session();
    StartControls& c = s.start;
    c.call = s.station.indicatif = "F6ABC";
    c.Prenom = c.nom = c.nr_club = c.Ville = c.Zip = c.pays = "X";
    BitBtn_creerClick(s, program->view(), s.files.Dossier_files + "/cat.160");
    program->start();
    waitForUpdateReport(2);
    StartWindow& w = program->startWindow();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, kPatienceMs));
  }
  template <typename W>
  W* control(const char* name) {
    W* w = program->startWindow().findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Opens the list with a click on its arrow and clicks the item.
  void pickWithTheMouse(QComboBox* combo, int index) {
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, kPatienceMs));
    const QRect item = list->visualRect(list->model()->index(index, 0));
    // The list ignores a release that follows its opening within a double-click interval:
    // it would be the opening click's own.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(list->viewport(), item.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, kPatienceMs));
  }
  std::string exported(const char* ext) {
    return text_file::read_all(program->session().files.Dossier_files + "/cat" + ext);
  }
};

TEST_F(CategoryPickTest, ThePickedCategoryReachesEveryOutput) {
  const struct Case {
    const char* how;  // "Down", "Up" or "mouse"
    int index;        // the entry picked, B (1) being shown at first
    const char* classe;
    const char* cabrillo_line;  // the power or club line the category gives
  } cases[] = {
      {"Down", 2, "C: KOVA P<=10W", "\r\nCATEGORY-POWER: QRP\r\n"},
      {"Up", 0, "A: KOVA P>=150W", "\r\nCATEGORY-POWER: HIGH\r\n"},
      {"mouse", 3, "D: Not KOVA mbr.", "\r\nCLUB: NM\r\n"},
      {"mouse", 4, "E: SWL", "\r\nCATEGORY-POWER: QRP\r\n"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    openStartWindow();
    auto* classe = control<QComboBox>("Classe");
    ASSERT_EQ(classe->currentIndex(), 1);
    classe->setFocus();
    if (std::string(c.how) == "Down")
      QTest::keyClick(classe, Qt::Key_Down);
    else if (std::string(c.how) == "Up")
      QTest::keyClick(classe, Qt::Key_Up);
    else
      pickWithTheMouse(classe, c.index);
    EXPECT_EQ(classe->currentIndex(), c.index) << c.how;
    EXPECT_EQ(classe->currentText().toStdString(), c.classe) << c.how;
    auto* ok = control<QPushButton>("BitBtn_OK");
    ASSERT_TRUE(ok->isEnabled()) << c.how;
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(program->logWindow().isVisible()) << c.how;
    EXPECT_EQ(program->session().station.classe, c.classe);
    QTest::mouseClick(program->logWindow().findChild<QToolButton*>("EcrireLog"), Qt::LeftButton);

    const auto lines = text_file::read_lines(program->session().files.Chemin_fichier);
    ASSERT_GE(lines.size(), 66u);
    EXPECT_EQ(lines[65], std::to_string(c.index)) << c.how;
    EXPECT_EQ(lines[7], c.classe) << c.how;
    const std::string log = exported(".LOG");
    EXPECT_NE(log.find(std::string("\r\nCATEGORY: ") + c.classe + "\r\n"), std::string::npos)
        << c.how;
    EXPECT_NE(log.find(c.cabrillo_line), std::string::npos) << c.how;
    const std::string adi = exported(".ADI");
    EXPECT_NE(adi.find("<APP_QOR_CATEGORY:" + std::to_string(std::string(c.classe).size()) + ">" +
                       c.classe + "\r\n"),
              std::string::npos)
        << c.how;
    // The report's class column is ten characters wide: the category's letter.
    EXPECT_NE(exported(".TXT").find(std::string("Class   :") + c.classe[0] + "\r\n"),
              std::string::npos)
        << c.how;
  }
}

TEST_F(CategoryPickTest, AClubTypedAndLeftWithTabGoesOnToItsNumber) {
  openStartWindow();
  auto* club = control<QComboBox>("Club");
  ASSERT_GT(club->count(), 2);
  const QString name = club->itemText(2);
  club->setFocus();
  club->lineEdit()->selectAll();
  QTest::keyClicks(club, name);
  QTest::keyClick(club, Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "nr_club");
  QTest::keyClicks(QApplication::focusWidget(), "473");
  EXPECT_EQ(control<QLineEdit>("nr_club")->text(), "473");
  // The typed name picked its entry of the list.
  EXPECT_EQ(program->session().start.Club_index, 2);
}

}  // namespace

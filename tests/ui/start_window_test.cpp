#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "session/session.h"
#include "model/text_file.h"
#include "ui/qso_table_model.h"
#include "ui/log_window.h"
#include "ui/reference_update_runner.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

struct StartWindowUiTest : ProgramFixture {
  // Starts the program and waits until its start window is active and its update reported.
  StartWindow& openStartWindow() {
    program->start();
    waitForUpdateReport(2);
    StartWindow& w = program->startWindow();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, kPatienceMs));
    return w;
  }
};

template <typename W = QLineEdit>
W* control(Program& p, const char* name) {
  W* w = p.startWindow().findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

TEST_F(StartWindowUiTest, ActivationTriesBothReferenceDownloadsAndReports) {
  program->start();
  auto* report = control<QLabel>(*program, "Label_mise_a_jour");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return downloader.tries == 2 && !program->referenceUpdate().running(); }, kPatienceMs));
  EXPECT_TRUE(report->isVisible());
  EXPECT_EQ(downloader.tries.load(), 2);
  EXPECT_TRUE(boxes.texts.isEmpty()) << "the report takes no box";
  EXPECT_TRUE(report->text().contains("KOVA_CLUBS.txt: \u00e9" "chec"));
  EXPECT_TRUE(report->text().contains("KOVA_OFF_STN.txt: \u00e9" "chec"));
}

TEST_F(StartWindowUiTest, AStationTypedWithTheKeyboardCreatesAFileAndEntersTheLog) {
  program->start();
  waitForUpdateReport(2);
  StartWindow& w = program->startWindow();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, kPatienceMs));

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

// A work file of an earlier run, its club given as the list's entry without its "-".
std::string earlier_work_file(const std::string& club) {
  std::string bytes = read_file(std::string(KOVA_TEST_DATA_DIR) + "/model/small_log.160");
  bytes.replace(bytes.find("\r\nABCD\r\n"), 8, "\r\n" + club + "\r\n");
  bytes.replace(bytes.find("f6abc@example.org"), 17, "");  // no mail: OK goes straight on
  return bytes;
}

TEST_F(StartWindowUiTest, AWorkFileLoadedIntoAnEmptyWindowIsTheLogThatOkOpens) {
  const std::string path = dir.file("Files/earlier.160");
  std::filesystem::create_directories(dir.file("Files"));
  const std::string before = earlier_work_file("ALPHACW");
  write_file(path, before);
  write_file(path + ".before", before);
  program->start();
  waitForUpdateReport(2);
  StartWindow& w = program->startWindow();
  auto* ok = control<QPushButton>(*program, "BitBtn_OK");
  EXPECT_FALSE(ok->isEnabled());

  w.choosePath = [&](StartWindow::FileChoice choice) {
    EXPECT_EQ(choice, StartWindow::FileChoice::ExistingFile);
    return QString::fromStdString(path);
  };
  QTest::mouseClick(control<QToolButton>(*program, "SpeedButton_fichier_charger"), Qt::LeftButton);
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
  EXPECT_EQ(control(*program, "call")->text(), "F6ABC");
  EXPECT_EQ(control(*program, "Ville")->text(), "Orl\u00e9" "ans");
  EXPECT_EQ(control<QComboBox>(*program, "Club")->currentText(), "ALPHA-CW");
  ASSERT_TRUE(ok->isEnabled());

  QTest::mouseClick(ok, Qt::LeftButton);
  ASSERT_TRUE(program->logWindow().isVisible());
  EXPECT_EQ(program->logWindow().windowTitle(),
            "KOVA 160z - Log CW 160 m  earlier.160 - (1 QSO)");
  QAbstractItemModel* grid = program->logWindow().gridModel();
  EXPECT_EQ(grid->data(grid->index(0, 3)).toString(), "G3XYZ");
  EXPECT_EQ(grid->data(grid->index(0, 5)).toString(), "J\u00e9r\u00f4me");
  // The log and the station come back as they were; only the window layout lines are
  // the program's own (window places and column widths), and the points OK counted: the
  // file's "5" was never the count of an English contact for a French station, which is 2.
  std::vector<std::string> was = text_file::read_lines(path + ".before");
  std::vector<std::string> now = text_file::read_lines(path);
  ASSERT_EQ(now.size(), was.size());
  const std::size_t kLayout[][2] = {{15, 44}, {68, 77}};  // 0-based, inclusive
  const std::size_t kPointsLine = 96;  // the first contact's points
  for (std::size_t i = 0; i < now.size(); ++i) {
    bool layout = false;
    for (const auto& range : kLayout) layout = layout || (i >= range[0] && i <= range[1]);
    if (i == kPointsLine) {
      EXPECT_EQ(was[i], "5");
      EXPECT_EQ(now[i], "2");
    } else if (!layout) {
      EXPECT_EQ(now[i], was[i]) << "line " << i + 1;
    }
  }
  EXPECT_FALSE(program->session().log.Modifie);
}

// A work file whose station club the club list lacks: the club stays in the Club box as
// the file has it, the operator is told, and OK writes it back.
TEST_F(StartWindowUiTest, AStationClubTheListLacksIsKeptAndReported) {
  const std::string path = dir.file("Files/other.160");
  std::filesystem::create_directories(dir.file("Files"));
  write_file(path, earlier_work_file("KLUB 99"));
  program->start();
  waitForUpdateReport(2);
  StartWindow& w = program->startWindow();
  w.choosePath = [&](StartWindow::FileChoice) { return QString::fromStdString(path); };
  QTest::mouseClick(control<QToolButton>(*program, "SpeedButton_fichier_charger"), Qt::LeftButton);
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_EQ(boxes.texts[0], QString::fromUtf8("Le club de la station n'est pas dans la liste des "
                                              "clubs, il est gard\u00e9 tel quel : KLUB 99"));
  EXPECT_EQ(control<QComboBox>(*program, "Club")->currentText(), "KLUB 99");

  auto* ok = control<QPushButton>(*program, "BitBtn_OK");
  ASSERT_TRUE(ok->isEnabled());
  QTest::mouseClick(ok, Qt::LeftButton);
  ASSERT_TRUE(program->logWindow().isVisible());
  const std::vector<std::string> lines = text_file::read_lines(path);
  ASSERT_GT(lines.size(), 6u);
  EXPECT_EQ(lines[5], "KLUB 99");
  EXPECT_EQ(program->session().station.club, "KLUB 99");
  EXPECT_EQ(boxes.texts.size(), 1) << "OK says nothing more";
}

// The OK rule, by keyboard: with a work file made, OK turns on only once the last
// required station field is typed, and off again as soon as any of them is emptied.
TEST_F(StartWindowUiTest, OkFollowsTheRequiredStationFieldsTypedAndEmptied) {
  StartWindow& w = openStartWindow();
  ASSERT_TRUE(w.isActiveWindow());
  w.choosePath = [&](StartWindow::FileChoice) {
    return QString::fromStdString(dir.file("Files/rule.160"));
  };
  QTest::mouseClick(control<QPushButton>(*program, "BitBtn_creer"), Qt::LeftButton);
  auto* ok = control<QPushButton>(*program, "BitBtn_OK");

  // Clicks into the field (the text of a box with a list), selects its text with Ctrl+A and
  // types over it (Backspace for nothing), as an operator.
  auto type_over = [&](const char* name, const char* typed) {
    auto* box = w.findChild<QComboBox*>(name);
    QLineEdit* e = box ? box->lineEdit() : control(*program, name);
    QTest::mouseClick(e, Qt::LeftButton);
    ASSERT_TRUE(e->hasFocus()) << name;
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (*typed)
      QTest::keyClicks(e, typed);
    else
      QTest::keyClick(e, Qt::Key_Backspace);
    ASSERT_EQ(e->text().isEmpty(), !*typed) << name;
  };
  const struct {
    const char* name;
    const char* typed;
  } required[] = {{"call", "f6abc"},  {"nr_club", "12"}, {"Classe", "C"},     {"Prenom", "jean"},
                  {"nom", "dupont"}, {"Ville", "lyon"},  {"Zip", "69000"}, {"pays", "france"}};
  for (const auto& f : required) {
    EXPECT_FALSE(ok->isEnabled()) << "before " << f.name;
    type_over(f.name, f.typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  ASSERT_TRUE(ok->isEnabled());
  for (const auto& f : required) {
    type_over(f.name, "");
    EXPECT_FALSE(ok->isEnabled()) << f.name << " emptied";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(ok->isEnabled()) << f.name << " left empty";
    type_over(f.name, f.typed);
    EXPECT_TRUE(ok->isEnabled()) << f.name << " typed again";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(ok->isEnabled()) << f.name << " left typed";
  }
  // The category typed is completed to its entry, which OK saves.
  EXPECT_EQ(control<QComboBox>(*program, "Classe")->currentText(), "C: KOVA P<=10W");
  // The street is not among them.
  type_over("rue", "");
  EXPECT_TRUE(ok->isEnabled());
  QTest::mouseClick(ok, Qt::LeftButton);
  ASSERT_TRUE(program->logWindow().isVisible());
  EXPECT_EQ(program->session().station.classe, "C: KOVA P<=10W");
}

TEST_F(StartWindowUiTest, CreateAndLoadAskTheSaveQuestionBeforeTheLogIsReplaced) {
  createLogAndEnter("current");
  program->session().log.Modifie = true;
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("Retour"), Qt::LeftButton);
  waitForUpdateReport(4);
  StartWindow& w = program->startWindow();
  int dialogs = 0;
  w.choosePath = [&](StartWindow::FileChoice) {
    ++dialogs;
    return QString::fromStdString(dir.file("Files/next.160"));
  };
  const struct {
    const char* button;
    QMessageBox::StandardButton answer;
    int dialogs;  // file dialogs opened so far
  } steps[] = {
      {"BitBtn_creer", QMessageBox::Cancel, 0},
      {"SpeedButton_fichier_charger", QMessageBox::Cancel, 0},
      {"BitBtn_creer", QMessageBox::No, 1},  // the changes are dropped
  };
  for (const auto& step : steps) {
    boxes.texts.clear();
    boxes.answer({step.answer});
    QTest::mouseClick(w.findChild<QAbstractButton*>(step.button), Qt::LeftButton);
    ASSERT_EQ(boxes.texts.size(), 1) << step.button;
    EXPECT_EQ(boxes.texts[0],
              "Le journal a \u00e9t\u00e9 modifi\u00e9. Enregistrer les modifications ?");
    EXPECT_EQ(dialogs, step.dialogs) << step.button;
  }
  EXPECT_EQ(program->session().files.Nom_fichier, "next.160");
  EXPECT_TRUE(std::filesystem::exists(dir.file("Files/next.160")));
}

TEST_F(StartWindowUiTest, EnterInTheCountryListMovesOnAsFromEveryStationField) {
  StartWindow& w = openStartWindow();
  auto* dxcc = control<QComboBox>(*program, "ComboBox_DXCC");
  ASSERT_GT(dxcc->count(), 1);
  dxcc->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dxcc->hasFocus(); }, kPatienceMs));
  const int country = dxcc->currentIndex();
  QTest::keyClick(dxcc, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), control(*program, "Prenom"));
  // The first name typed next goes into its field, not into the country list.
  typeAsOperator("f");
  EXPECT_EQ(control(*program, "Prenom")->text(), "F");
  EXPECT_EQ(dxcc->currentIndex(), country);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(StartWindowUiTest, EscapeAsksBeforeDroppingStationDataTypedOverALoadedLog) {
  createLogAndEnter("current");
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("Retour"), Qt::LeftButton);
  waitForUpdateReport(4);
  StartWindow& w = program->startWindow();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, kPatienceMs));
  QLineEdit* name = control(*program, "nom");
  name->setFocus();
  name->selectAll();
  typeAsOperator("martin");
  boxes.answer({QMessageBox::Cancel});
  QTest::keyClick(name, Qt::Key_Escape);
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_EQ(boxes.texts[0],
            "Le journal a \u00e9t\u00e9 modifi\u00e9. Enregistrer les modifications ?");
  EXPECT_TRUE(w.isVisible());

  // Yes keeps the name in the work file, then the program ends.
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, kPatienceMs));
  boxes.answer({QMessageBox::Yes});
  QTest::keyClick(name, Qt::Key_Escape);
  ASSERT_EQ(boxes.texts.size(), 2);
  EXPECT_FALSE(w.isVisible());
  const std::string file = text_file::read_all(program->session().files.Chemin_fichier);
  EXPECT_NE(file.find("\r\nMARTIN\r\n"), std::string::npos);
}

}  // namespace

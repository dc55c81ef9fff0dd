// Letters the work file's code page lacks, typed as an operator of the five interface
// languages types them: kept as their nearest letter (told once) or refused with a word why,
// never turned into "?".
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "session/session.h"
#include "model/text_file.h"
#include "ui/log_window.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

// One key of a Hungarian or Russian keyboard, typed into whatever has the focus.
void typeLetter(char32_t letter) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QTest::sendKeyEvent(QTest::Click, target, Qt::Key_O, QString::fromUcs4(&letter, 1),
                      Qt::NoModifier);
}

void typeWord(const char32_t* word) {
  for (; *word; ++word) {
    if (*word < 0x80)
      typeAsOperator(QString(QChar(static_cast<char16_t>(*word))));
    else
      typeLetter(*word);
  }
}

int notices(const QStringList& texts, QChar letter) {
  int n = 0;
  for (const QString& t : texts) n += t.contains(letter) ? 1 : 0;
  return n;
}

using TypedLettersWindowTest = ProgramFixture;

TEST_F(TypedLettersWindowTest, AHungarianNameIsKeptWithItsNearestLettersAndToldOnce) {
  enterActiveLog("gyor");
  typeAsOperator("ha5abc ");
  typeWord(U"gy\u0151z\u0151");
  const QsoTable& grid = program->session().Grille;
  // The notice comes once the key is done; the name goes on being typed under it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return notices(boxes.texts, QChar(0x151)) == 1; },
                              kPatienceMs))
      << boxes.texts.join("|").toStdString();
  program->logWindow().activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, kPatienceMs));
  typeAsOperator(" alpha-cw 12\r");
  ASSERT_GE(grid.rowCount(), 3);
  // The nearest letters, small as typed (the grid makes capitals of a..z alone).
  EXPECT_EQ(grid.cell(QsoTable::Name, 1), "GY\xF6Z\xF6");
  const std::string file = text_file::read_all(program->session().files.Chemin_fichier);
  EXPECT_NE(file.find("\r\nGY\xF6Z\xF6\r\n"), std::string::npos);
  EXPECT_EQ(file.find('?'), std::string::npos);

  // Told once only: the next missing letter goes in without a word.
  typeAsOperator("ha5xyz ");
  typeWord(U"\u0171");
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid.cell(QsoTable::Name, 2) == "\xFC"; }, kPatienceMs));
  QCoreApplication::processEvents();  // a notice, had there been one, is posted by now
  EXPECT_EQ(notices(boxes.texts, QChar(0x171)), 0);
  EXPECT_EQ(grid.cell(QsoTable::Name, 2), "\xFC");
}

TEST_F(TypedLettersWindowTest, ALetterWithoutANearestOneIsRefusedWithAWordWhy) {
  StartWindow& w = program->startWindow();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w, kPatienceMs));
  auto* first_name = w.findChild<QLineEdit*>("Prenom");
  first_name->setFocus();
  typeWord(U"\u00E9\u0416\u0151");
  ASSERT_TRUE(QTest::qWaitFor([&] { return notices(boxes.texts, QChar(0x416)) == 1; },
                              kPatienceMs))
      << boxes.texts.join("|").toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return notices(boxes.texts, QChar(0x151)) == 1; },
                              kPatienceMs));
  EXPECT_EQ(first_name->text(), QString::fromUcs4(U"\u00C9\u00D6"));
  EXPECT_EQ(program->session().station.prenom.find('?'), std::string::npos);
}

}  // namespace

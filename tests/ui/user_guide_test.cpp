#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "session/session.h"
#include "ui/help_window.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/qso_grid.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

const QString kData = QString(KOVA_SOURCE_DIR) + "/data/";
const QStringList kPages = {"KOVA160M_EN.html", "KOVA160M_FR.html"};

QString read_page(const QString& name) {
  QFile f(kData + name);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
  return QString::fromUtf8(f.readAll());
}

QStringList captures(const QString& text, const QString& pattern) {
  QStringList found;
  QRegularExpression re(pattern, QRegularExpression::DotMatchesEverythingOption);
  for (auto m = re.globalMatch(text); m.hasNext();) found << m.next().captured(1);
  return found;
}

TEST(UserGuide, PagesAreValidHtml) {
  for (const QString& page : kPages) {
    SCOPED_TRACE(page.toStdString());
    QProcess tidy;
    tidy.start("tidy", {"-errors", "-q", kData + page});
    ASSERT_TRUE(tidy.waitForFinished(20000));
    EXPECT_EQ(tidy.exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(tidy.readAllStandardError()), "");
  }
}

TEST(UserGuide, EveryImageNamedIsAPictureBesideThePage) {
  for (const QString& page : kPages) {
    SCOPED_TRACE(page.toStdString());
    const QStringList images = captures(read_page(page), "<img [^>]*src=\"([^\"]+)\"");
    EXPECT_GE(images.size(), 3);  // start, log and mail windows
    for (const QString& image : images) {
      EXPECT_FALSE(QImage(kData + image).isNull()) << image.toStdString();
    }
  }
}

// Each window opens the page at a section, in either language: both pages carry the same
// sections, and every link inside a page leads to one of them.
TEST(UserGuide, LinksLeadToSectionsBothPagesHave) {
  QSet<QString> first;
  for (const QString& page : kPages) {
    SCOPED_TRACE(page.toStdString());
    const QString html = read_page(page);
    const QStringList ids = captures(html, " id=\"([^\"]+)\"");
    const QSet<QString> sections(ids.begin(), ids.end());
    for (const QString& link : captures(html, "href=\"#([^\"]+)\""))
      EXPECT_TRUE(sections.contains(link)) << link.toStdString();
    for (const char* window_section : {"station", "entry", "mail", "keys"})
      EXPECT_TRUE(sections.contains(window_section)) << window_section;
    if (first.isEmpty()) first = sections;
    else EXPECT_EQ(sections, first);
  }
}

// The opened help addresses, caught instead of starting a browser.
class HelpCatcher : public QObject {
  Q_OBJECT
 public:
  HelpCatcher() { QDesktopServices::setUrlHandler("file", this, "open"); }
  ~HelpCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
  QList<QUrl> opened;
 public Q_SLOTS:
  void open(const QUrl& url) { opened << url; }
};

class UserGuideWindows : public ProgramFixture {
 protected:
  Session& s() { return program->session(); }
  void focus(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.isActiveWindow() && QApplication::focusWidget() != nullptr; }, kPatienceMs));
  }
};

// The heading the guide gives a section, as the page spells it.
QString section_heading(const QString& page, const QString& section) {
  const QStringList found =
      captures(read_page(page), QString("id=\"%1\">([^<]*)<").arg(section));
  EXPECT_EQ(found.size(), 1) << section.toStdString();
  return found.value(0).simplified();
}

// The help window opened from `from`, once it shows.
HelpWindow* wait_for_help(QWidget* from) {
  HelpWindow* help = nullptr;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        help = from->window()->findChild<HelpWindow*>();
        return help && help->isVisible();
      },
      kPatienceMs));
  return help;
}

// A place inside the first link of the text to href; null when there is none.
QTextCursor link_to(QTextDocument* doc, const QString& href) {
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorHref() == href) {
        QTextCursor c(doc);
        c.setPosition(it.fragment().position() + 1);
        return c;
      }
  return {};
}

// Where the help window stands: its page, its section and the heading at the top of the
// text (or, at the end of the page, in view).
void expect_at_section(HelpWindow* help, const char* page, const char* section) {
  ASSERT_NE(help, nullptr);
  QTextBrowser* b = help->browser();
  const QUrl source = b->source();
  EXPECT_EQ(QFileInfo(source.toLocalFile()).fileName(), page);
  EXPECT_TRUE(QFileInfo::exists(source.toLocalFile()));
  const QString heading = section_heading(page, section);
  QTextBlock block = b->document()->begin();
  while (block.isValid() && block.text().simplified() != heading) block = block.next();
  ASSERT_TRUE(block.isValid()) << heading.toStdString();
  const QScrollBar* bar = b->verticalScrollBar();
  const double top = b->document()->documentLayout()->blockBoundingRect(block).top() -
                     bar->value();
  if (bar->value() < bar->maximum())
    EXPECT_LT(std::abs(top), 20) << heading.toStdString();
  else
    EXPECT_LT(top, b->viewport()->height()) << heading.toStdString();
  EXPECT_GE(top, -20) << heading.toStdString();
}

// F1 opens the guide in a window of the program, in the interface language, at the section
// of the window it came from; nothing goes to the desktop; Escape closes it.
TEST_F(UserGuideWindows, F1OpensTheGuideAtTheWindowsSection) {
  createLogAndEnter("f6abc");
  waitForUpdateReport(2);
  HelpCatcher desktop;
  const struct Case {
    int language;
    QWidget* window;
    const char* page;
    const char* section;
  } cases[] = {
      {1, &program->startWindow(), "KOVA160M_FR.html", "station"},
      {1, &program->logWindow(), "KOVA160M_FR.html", "entry"},
      {1, &program->mailWindow(), "KOVA160M_FR.html", "mail"},
      {2, &program->logWindow(), "KOVA160M_EN.html", "entry"},
      {3, &program->mailWindow(), "KOVA160M_EN.html", "mail"},
      {5, &program->startWindow(), "KOVA160M_EN.html", "station"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    s().station.langue = c.language;
    focus(*c.window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    HelpWindow* help = wait_for_help(c.window);
    expect_at_section(help, c.page, c.section);
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->isActiveWindow(); }, kPatienceMs));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    c.window->hide();
  }
  EXPECT_TRUE(desktop.opened.isEmpty());
}

// F1 in the radio dialog and in the statistics window, both opened from the log window by
// their keys, opens the guide at their own section, in front of them.
TEST_F(UserGuideWindows, F1InTheRadioDialogAndTheStatisticsWindowOpensTheirSection) {
  createLogAndEnter("f6abc");
  HelpCatcher desktop;
  LogWindow& w = program->logWindow();
  const struct Case {
    int language;
    Qt::Key key;  // with Ctrl, in the log window
    const char* page;
    const char* section;
  } cases[] = {
      {1, Qt::Key_K, "KOVA160M_FR.html", "radio"},
      {3, Qt::Key_K, "KOVA160M_EN.html", "radio"},
      {1, Qt::Key_G, "KOVA160M_FR.html", "stats"},
      {4, Qt::Key_G, "KOVA160M_EN.html", "stats"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    s().station.langue = c.language;
    focus(w);
    // The radio dialog is modal: what is done in it runs once it has the keyboard.
    bool done = false;
    QTimer::singleShot(0, [&] {
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            QWidget* active = QApplication::activeWindow();
            return active && active != &w && QApplication::focusWidget() != nullptr;
          },
          kPatienceMs));
      QWidget* window = QApplication::activeWindow();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
      HelpWindow* help = wait_for_help(window);
      expect_at_section(help, c.page, c.section);
      help->close();
      window->close();
      done = true;
    });
    QTest::keyClick(QApplication::focusWidget(), c.key, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kPatienceMs));
  }
  EXPECT_TRUE(desktop.opened.isEmpty());
}

// The Aide menu opens the same window; a link of the guide leads to its section there.
TEST_F(UserGuideWindows, AideMenuOpensTheGuideWhoseLinksLeadToTheirSections) {
  createLogAndEnter("f6abc");
  HelpCatcher desktop;
  s().station.langue = 2;
  LogWindow& w = program->logWindow();
  focus(w);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
  QMenu* menu = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); },
      kPatienceMs));
  QAction* item = w.findChild<QAction*>("Utilisation1");
  while (menu->activeAction() != item) QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Return);
  HelpWindow* help = wait_for_help(&w);
  expect_at_section(help, "KOVA160M_EN.html", "entry");

  // A link to another section, followed with the mouse where the page shows it.
  QTextBrowser* b = help->browser();
  const QTextCursor link = link_to(b->document(), "#keys");
  ASSERT_FALSE(link.isNull()) << "the page links to #keys";
  b->setTextCursor(link);
  b->ensureCursorVisible();
  const QPoint at = b->cursorRect(link).center();
  QTest::mouseClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_TRUE(QTest::qWaitFor([&] {
    const QTextBlock top = b->cursorForPosition(QPoint(4, 4)).block();
    return top.text().simplified() == section_heading("KOVA160M_EN.html", "keys");
  }, kPatienceMs)) << b->cursorForPosition(QPoint(4, 4)).block().text().toStdString();
  EXPECT_TRUE(desktop.opened.isEmpty());
}

// What the grid shows: every cell, the cursor and the entry mode.
QString grid_state(Session& s) {
  QsoTable& g = s.Grille;
  QString state = QString("%1 %2 %3 %4|").arg(g.rowCount()).arg(g.row()).arg(g.col()).arg(
      s.log.Temps_reel);
  for (int r = 0; r < g.rowCount(); ++r)
    for (int c = 0; c < g.colCount(); ++c) state += QString::fromStdString(g.cell(c, r)) + "|";
  return state;
}

// Every key of the guide's key table does something in the grid: pressed in the log window
// with two contacts and a call being typed, in some column, row and entry mode, it changes
// what the grid shows. A key the program leaves alone changes nothing anywhere.
TEST_F(UserGuideWindows, EveryKeyOfTheKeyTableActsInTheGrid) {
  createLogAndEnter("f6abc");
  waitForUpdateReport(2);
  LogWindow& w = program->logWindow();
  const QString html = read_page("KOVA160M_EN.html");
  const QString table = captures(html, "<table id=\"grid-keys\">(.*?)</table>").value(0);
  QStringList keys = captures(table, "<tr><td><kbd>([^<]+)</kbd>");
  ASSERT_GE(keys.size(), 8);
  EXPECT_EQ(keys, captures(read_page("KOVA160M_FR.html").section("id=\"grid-keys\"", 1, 1)
                               .section("</table>", 0, 0),
                           "<tr><td><kbd>([^<]+)</kbd>"));
  keys << "F12";  // the control: a key the grid does not handle

  auto acts = [&](const QKeySequence& key) {
    for (bool real_time : {true, false}) {
      for (int row : {2, 3}) {
        for (int col : {QsoTable::Day, QsoTable::Call, QsoTable::Club, QsoTable::ClubNr}) {
          // In real-time entry the clock fills day and time: the cursor never stays there.
          if (real_time && col == QsoTable::Day) continue;
          QsoTable& g = s().Grille;
          g.setRowCount(4);
          const char* rows[][10] = {
              {"1", "21:34", "1", "G3XYZ", "599", "JOHN", "ALPHA-CW", "12", "5", " ALPHA-CW"},
              {"1", "21:36", "2", "DL1ABC", "599", "HANS", "NM", "", "2", ""},
              {"", "", "3", "F5XYZ", "", "", "", "", "", ""},
          };
          for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 10; ++c) g.setCell(c, r + 1, rows[r][c]);
          s().log.Nb_qso = 2;
          s().log.Temps_reel = real_time;
          g.setCurrent(col, row);
          program->view().stateChanged();
          w.activateWindow();
          if (!QTest::qWaitFor([&] { return w.isActiveWindow() && QApplication::focusWidget(); },
                               kPatienceMs))
            return false;
          QApplication::processEvents();
          const QString before = grid_state(s());
          QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key[0].key()),
                          key[0].keyboardModifiers());
          // A key acts while it is handled; what it posted is handled here.
          QApplication::processEvents();
          if (grid_state(s()) != before) return true;
        }
      }
    }
    return false;
  };
  for (const QString& text : keys) {
    SCOPED_TRACE(text.toStdString());
    const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
    ASSERT_EQ(key.count(), 1);
    ASSERT_NE(key[0].key(), Qt::Key_unknown);
    EXPECT_EQ(acts(key), text != "F12");
  }
}

}  // namespace

#include "user_guide_test.moc"

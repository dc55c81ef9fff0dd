/*
 * Tests the log window's link to a CW keyer over UDP and to a radio through rigctld: which keys
 * send which messages, the speed changes and the stop, the frequency and mode in the status line
 * and the ADIF record, the settings dialog's checks, and the behaviour when the services are dead
 * or silent. Each test starts a local service, stores its port in keyer_port or rig_port, enters
 * the log, then calls configure, which edits the session's radio settings and has the log window
 * apply them. The lambdas given to configure become plain function pointers, so they cannot
 * capture; that is why the ports live at file scope.
 */
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sstream>

#include "export/adif.h"
#include "session/session.h"
#include "model/text_file.h"
#include "support/local_smtp_server.h"
#include "support/loopback.h"
#include "support/radio_services.h"
#include "ui/log_window.h"
#include "ui/radio_dialog.h"
#include "ui/radio_keyer.h"
#include "ui_fixture.h"

namespace {

// First byte of each keyer command, as the cases below expect: ESC "2" plus a speed, ESC "h" plus
// a message name before its text, and ESC "0" to stop.
const std::string kEsc = "\x1b";
// Ports of the services a test started, for the settings it gives the program.
int keyer_port = 0;
// Read by the captureless lambdas passed to configure.
int rig_port = 0;

class RadioKeyerTest : public ProgramFixture {
 protected:
  void enterLog() {
    enterActiveLog();
    // The exchange fields that F2 and Enter put after the call and 599.
    Station& st = s().station;
    st.prenom = "JEAN";
    st.club = "ABCD";
    st.nr_club = "123";
  }
  // The settings as they come from the settings file at the program's start.
  void configure(void (*change)(RadioSettings&)) {
    // Needs the log window, so it is called only after enterLog.
    change(s().radio.settings);
    program->logWindow().applyRadioSettings();
  }
  void type(const QString& keys) { typeAsOperator(keys); }
  void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  QString statusLine() { return program->logWindow().findChild<QLabel*>("Label2")->text(); }
  Session& s() { return program->session(); }
  // Shared by two tests that differ only in what listens at rig_port.
  void deadServices();
};

TEST_F(RadioKeyerTest, KeysSendTheMessagesSpeedAndStopToTheKeyer) {
  UdpListener keyer;
  keyer_port = keyer.port();
  enterLog();
  configure([](RadioSettings& r) {
    r.cw_on = true;
    r.cw_port = keyer_port;
    r.wpm = 24;
  });
  // Applying the settings sends the speed at once: ESC, "2", then 24.
  EXPECT_EQ(keyer.next(), kEsc + "224");
  type("g3yyy");
  const struct Case {
    Qt::Key key;
    std::vector<std::string> bytes;
  } cases[] = {
      {Qt::Key_F1, {kEsc + "hF1", "CQ TEST F6ABC F6ABC TEST"}},
      {Qt::Key_F2, {kEsc + "hF2", "G3YYY 599 JEAN ABCD 123"}},
      {Qt::Key_F3, {kEsc + "hF3", "TU F6ABC"}},
      {Qt::Key_F5, {kEsc + "hF5", "G3YYY"}},
      {Qt::Key_F6, {kEsc + "hF6", "QRZ?"}},
      {Qt::Key_PageUp, {kEsc + "226"}},
      {Qt::Key_PageDown, {kEsc + "224"}},
      {Qt::Key_PageDown, {kEsc + "222"}},
      {Qt::Key_Escape, {kEsc + "0"}},
  };
  for (const Case& c : cases) {
    press(c.key);
    // A key may send several datagrams, which must come in this order.
    for (const std::string& bytes : c.bytes) EXPECT_EQ(keyer.next(), bytes) << c.key;
  }
  // Nothing beyond the listed datagrams was sent.
  EXPECT_TRUE(keyer.pending().empty());
  EXPECT_TRUE(statusLine().endsWith("QRG : 160z , CW 22 wpm")) << statusLine().toStdString();
  // Escape still leaves the cell editor as before; the call typed stays in the row.
  EXPECT_EQ(s().Grille.cell(QsoTable::Call, 1), "G3YYY");
  // F1 is the first message while a keyer is configured; help moves to Shift+F1.
  auto* help = program->logWindow().findChild<QAction*>("Utilisation1");
  EXPECT_EQ(help->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
}

TEST_F(RadioKeyerTest, WithoutServicesNoKeyIsTaken) {
  UdpListener keyer;
  keyer_port = keyer.port();
  enterLog();
  // The port is set, but the keyer is not turned on.
  configure([](RadioSettings& r) { r.cw_port = keyer_port; });  // cw_on stays false
  type("g3yyy");
  press(Qt::Key_F2);
  press(Qt::Key_PageUp);
  // No datagram comes, and PageUp leaves the speed at 24 as well.
  EXPECT_EQ(keyer.next(300), "");
  EXPECT_EQ(s().radio.settings.wpm, 24);
  EXPECT_TRUE(statusLine().endsWith("QRG : 160z")) << statusLine().toStdString();
  auto* help = program->logWindow().findChild<QAction*>("Utilisation1");
  // Without a keyer, help keeps its standard key.
  EXPECT_EQ(help->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

TEST_F(RadioKeyerTest, CwdaemonKeysTheMessage) {
  LocalCwdaemon cwdaemon;
  keyer_port = cwdaemon.port();
  enterLog();
  configure([](RadioSettings& r) {
    r.cw_on = true;
    r.cw_port = keyer_port;
    r.wpm = 50;
  });
  press(Qt::Key_F4);
  RadioKeyer* keyer = program->logWindow().radioKeyer();
  // Polled, because the keying is done apart from the key press.
  EXPECT_TRUE(QTest::qWaitFor([&] { return keyer->keyed() == QStringList{"F4"}; }, kPatienceMs))
      << keyer->keyed().join(',').toStdString();
}

TEST_F(RadioKeyerTest, OnlyTheRadioConfiguredKeysThroughRigctld) {
  RecordingRigctld radio;
  rig_port = radio.port();
  enterLog();
  configure([](RadioSettings& r) {
    r.rig_on = true;
    r.rig_port = rig_port;
  });
  // The frequency must be read from the radio before any key is pressed.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return statusLine().contains("QRG : 1832.5 CW"); }, kPatienceMs));
  type("g3yyy");
  press(Qt::Key_F2);
  // Escape before the poller took the message would drop it unsent: it is waited for here.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !radio.requests().empty(); }, kPatienceMs));
  press(Qt::Key_Escape);
  // Through rigctld the message goes as a "b" command and Escape as \stop_morse; no UDP keyer is
  // configured in this test.
  const std::vector<std::string> expected{"b G3YYY 599 JEAN ABCD 123", "\\stop_morse"};
  EXPECT_TRUE(QTest::qWaitFor([&] { return radio.requests().size() >= 2; }, kPatienceMs));
  EXPECT_EQ(radio.requests(), expected);
  // The speed shown is 24, as no wpm was set in this test.
  EXPECT_TRUE(statusLine().endsWith("QRG : 1832.5 CW , CW 24 wpm")) << statusLine().toStdString();
}

TEST_F(RadioKeyerTest, EnterSendsTheExchangeThenTu) {
  UdpListener keyer;
  keyer_port = keyer.port();
  enterLog();
  configure([](RadioSettings& r) {
    r.cw_on = true;
    r.cw_port = keyer_port;
    r.enter_sends = true;
  });
  // Drops the speed sent when the settings were applied, so the reads below start with the
  // messages.
  keyer.next();  // the speed
  // With enter_sends, Return in the call cell sends the F2 exchange; the Return that logs the
  // contact sends F3.
  type("g3yyy\r");
  EXPECT_EQ(keyer.next(), kEsc + "hF2");
  EXPECT_EQ(keyer.next(), "G3YYY 599 JEAN ABCD 123");
  type("john alpha-cw 12\r");
  EXPECT_EQ(keyer.next(), kEsc + "hF3");
  EXPECT_EQ(keyer.next(), "TU F6ABC");
  EXPECT_EQ(s().Grille.cell(QsoTable::Call, 1), "G3YYY");
  EXPECT_EQ(s().Grille.rowCount(), 3);
}

TEST_F(RadioKeyerTest, RadioFrequencyInTheStatusLineAndTheAdifRecord) {
  LocalRigctld rigctld;
  // Frequency and mode are set before the log starts; "RPRT 0" is rigctld's success reply.
  ASSERT_EQ(rigctld.command("F 1832500"), "RPRT 0");
  ASSERT_EQ(rigctld.command("M CW 500"), "RPRT 0");
  rig_port = rigctld.port();
  enterLog();
  configure([](RadioSettings& r) {
    r.rig_on = true;
    r.rig_port = rig_port;
  });
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return statusLine().contains("QRG : 1832.5 CW"); }, kPatienceMs))
      << statusLine().toStdString();
  auto* label = program->logWindow().findChild<QLabel*>("Label2");
  // Plain text while the radio's band and mode agree with the log.
  EXPECT_EQ(label->textFormat(), Qt::PlainText);

  // A fixed time, so the logged contact's time is known.
  clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
  type("g3xyz john alpha-cw 12\r");
  ASSERT_EQ(s().Grille.rowCount(), 3);
  std::ostringstream adif;
  write_adif(s(), adif);
  EXPECT_NE(adif.str().find("<CALL:5>G3XYZ "), std::string::npos);
  // FREQ is in MHz: 1832500 Hz gives 1.832500, eight characters.
  EXPECT_NE(adif.str().find("<MODE:2>CW <FREQ:8>1.832500 "), std::string::npos) << adif.str();

  // Off the band, or in another mode: the radio part turns red.
  for (const char* change : {"F 3525000", "M USB 2400"}) {
    // Each change is undone before the next one, so each of them turns the label red on its own.
    ASSERT_EQ(rigctld.command(change), "RPRT 0");
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->textFormat() == Qt::RichText; }, kPatienceMs))
        << change;
    EXPECT_TRUE(label->text().contains("color:#ff4040")) << label->text().toStdString();
    ASSERT_EQ(rigctld.command("F 1832500"), "RPRT 0");
    ASSERT_EQ(rigctld.command("M CW 500"), "RPRT 0");
    // Back on the band and in CW, the label returns to plain text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->textFormat() == Qt::PlainText; }, kPatienceMs));
  }
}

// A radio at rig_port that never gives a frequency and a keyer port where nothing listens:
// the operator logs on as before, and is told once.
void RadioKeyerTest::deadServices() {
  // Nothing listens at the keyer port; rig_port was set by the calling test.
  keyer_port = free_udp_port();
  enterLog();
  configure([](RadioSettings& r) {
    r.rig_on = true;
    r.rig_port = rig_port;
    r.cw_on = true;
    r.cw_port = keyer_port;
  });
  type("g3yyy");
  // F1 goes to a dead keyer; the window must keep taking keys all the same.
  press(Qt::Key_F1);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return statusLine().contains(QString::fromUtf8("Radio: non connectée")); },
      kPatienceMs));
  clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
  type(" john alpha-cw 12\r");
  EXPECT_EQ(s().Grille.rowCount(), 3);
  EXPECT_EQ(s().Grille.cell(QsoTable::Name, 1), "JOHN");
  auto* info = program->logWindow().findChild<QLabel*>("Statictext1");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !info->text().isEmpty(); }, kPatienceMs));
  // A single notice, from whichever of the two services failed first.
  EXPECT_TRUE(info->text().startsWith("Radio :") || info->text().startsWith("CW :"))
      << info->text().toStdString();
}

TEST_F(RadioKeyerTest, NothingListeningLeavesTheWindowResponsive) {
  // No listener at all at the rig port; the next test has one that accepts and never answers.
  rig_port = free_local_port();
  deadServices();
}

TEST_F(RadioKeyerTest, SilentServerLeavesTheWindowResponsive) {
  SilentListener silent;
  rig_port = silent.port();
  deadServices();
}

// The fault is worded in the interface language, in the code page of its language file.
TEST_F(RadioKeyerTest, AFaultIsToldInTheInterfaceLanguage) {
  SilentListener silent;
  rig_port = silent.port();
  // The second argument picks the language file whose words and code page the fault must be told
  // in.
  enterActiveLog("contest", "Image_HA");
  configure([](RadioSettings& r) {
    r.rig_on = true;
    r.rig_port = rig_port;
  });
  auto* info = program->logWindow().findChild<QLabel*>("Statictext1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !info->text().isEmpty(); }, kPatienceMs));
  // Decoded in the language file's code page, not Windows-1252.
  EXPECT_EQ(info->text(),
            QString::fromUtf8("R\u00e1di\u00f3: nem \u00e9rkezett v\u00e1lasz a "
                              "k\u00f6vetkez\u0151t\u0151l: rigctld"));
}

TEST_F(RadioKeyerTest, DialogRefusesAbsurdSettingsAndKeepsTheGoodOnes) {
  UdpListener keyer;
  enterLog();
  QString errors;
  bool done = false;
  // Ctrl+K below opens the dialog modally and stays in its event loop, so the steps are queued on
  // a zero timer that runs inside that loop; with no modal dialog up, done still ends the wait.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<RadioDialog*>(QApplication::activeModalWidget());
    if (!d) {
      done = true;
      return;
    }
    auto set = [&](const char* name, const QString& text) {
      auto* e = d->findChild<QLineEdit*>(name);
      e->selectAll();
      QTest::keyClicks(e, text);
    };
    // Enter in a field presses OK, the default button.
    auto ok = [&] {
      // A refused OK leaves the dialog open with the reason in RadioError; an accepted one leaves
      // that label empty, which is where the final "||" comes from.
      QTest::keyClick(d->findChild<QLineEdit*>("CwSpeed"), Qt::Key_Return);
      errors += d->findChild<QLabel*>("RadioError")->text() + "|";
    };
    // Space ticks CwOn, so the keyer settings are checked.
    QTest::keyClick(d->findChild<QCheckBox*>("CwOn"), Qt::Key_Space);
    set("CwPort", "0");
    ok();
    set("CwPort", QString::number(keyer.port()));
    set("CwSpeed", "500");
    ok();
    set("CwSpeed", "30");
    set("MessageF1", "CQ $MYCALL");
    ok();
    done = true;
  });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kPatienceMs));
  // Ports run from 1 to 65535 and speeds from 5 to 60 wpm; the third OK is accepted.
  EXPECT_EQ(errors.toStdString(),
            "CW : port 0 impossible (1 \u00e0 65535)|CW : vitesse 500 impossible (5 \u00e0 60 "
            "wpm)||");
  // The accepted speed of 30 wpm goes to the keyer as ESC "230".
  EXPECT_EQ(keyer.next(), kEsc + "230");
  // The offscreen platform gives the focus back to no window after a dialog.
  LogWindow& w = program->logWindow();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow() && QApplication::focusWidget(); },
                              kPatienceMs));
  press(Qt::Key_F1);
  EXPECT_EQ(keyer.next(), kEsc + "hF1");
  // $MYCALL is replaced by the station's call when the message is sent, while the settings file
  // keeps it as typed.
  EXPECT_EQ(keyer.next(), "CQ F6ABC");
  const std::string ini =
      text_file::read_all(s().files.Dossier_programme + "KOVA_160.ini");
  // The accepted settings are written to KOVA_160.ini in the program folder.
  EXPECT_NE(ini.find("Vitesse=30"), std::string::npos);
  EXPECT_NE(ini.find("F1=CQ $MYCALL"), std::string::npos);
  EXPECT_NE(ini.find("Port=" + std::to_string(keyer.port())), std::string::npos);
}

}  // namespace

#include <QApplication>
#include <QLineEdit>
#include <QLabel>
#include <QTest>

#include "support/local_smtp_server.h"
#include "ui/reference_update_runner.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

using BackgroundUpdateTest = ProgramFixture;

// An update server that takes the request and never answers: the start window is painted
// and takes typed text while the downloads wait; their report leaves the focus where it is.
TEST_F(BackgroundUpdateTest, ASilentUpdateServerNeitherBlocksTheStartWindowNorTakesTheFocus) {
  SilentListener silent;
  write_file(dir.file("SETUP_KOVA.ini"), "[Lien_Site]\r\nsite_BD=http://127.0.0.1:" +
                                             std::to_string(silent.port()) + "/\r\n");
  CurlDownloader curl(1, 2);
  ProgramServices services;
  services.downloader = &curl;
  program = std::make_unique<Program>(dir.path(), clock, services);
  program->start();

  StartWindow& w = program->startWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_TRUE(QTest::qWaitFor([&] { return program->referenceUpdate().running(); }, 2000));
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, 2000));
  auto* call = w.findChild<QLineEdit*>("call");
  call->setFocus();
  QTest::keyClicks(call, "f6abc");
  EXPECT_EQ(call->text(), "F6ABC");
  EXPECT_TRUE(program->referenceUpdate().running()) << "the downloads ended before the typing";
  EXPECT_TRUE(w.findChild<QLabel*>("Label_mise_a_jour")->text().contains("en cours"));

  ASSERT_TRUE(QTest::qWaitFor([&] { return !program->referenceUpdate().running(); }, 10000));
  const QString report = w.findChild<QLabel*>("Label_mise_a_jour")->text();
  EXPECT_TRUE(report.contains("KOVA_CLUBS.txt: \u00e9" "chec")) << report.toStdString();
  EXPECT_TRUE(report.contains("KOVA_OFF_STN.txt: \u00e9" "chec"));
  EXPECT_EQ(QApplication::focusWidget(), call);
  QTest::keyClicks(call, "/p");
  EXPECT_EQ(call->text(), "F6ABC/P");
  EXPECT_TRUE(boxes.texts.isEmpty());
  program.reset();
}

// A second activation while the downloads run starts no second update.
TEST_F(BackgroundUpdateTest, AnUpdateStartsOnlyWhenTheLastOneHasEnded) {
  SilentListener silent;
  write_file(dir.file("SETUP_KOVA.ini"), "[Lien_Site]\r\nsite_BD=http://127.0.0.1:" +
                                             std::to_string(silent.port()) + "/\r\n");
  CurlDownloader curl(1, 1);
  ProgramServices services;
  services.downloader = &curl;
  program = std::make_unique<Program>(dir.path(), clock, services);
  program->start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return program->referenceUpdate().running(); }, 2000));
  EXPECT_FALSE(program->referenceUpdate().start(reference_downloads(program->session().files)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !program->referenceUpdate().running(); }, 10000));
  EXPECT_TRUE(program->referenceUpdate().start(reference_downloads(program->session().files)));
  program.reset();  // cancels the running update at once
}

}  // namespace

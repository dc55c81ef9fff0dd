#include <QApplication>
#include <QLineEdit>
#include <QLabel>
#include <QTest>
#include <condition_variable>
#include <mutex>

#include <filesystem>

#include "platform/curl_downloader.h"
#include "support/http_test_server.h"
#include "support/local_smtp_server.h"
#include "support/temp_dir.h"
#include "ui/reference_update_runner.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

using BackgroundUpdateTest = ProgramFixture;

// Downloads from a server that takes the request and keeps silent until the test lets them
// fail, however long the test takes to get there.
class HeldDownloader : public Downloader {
 public:
  bool download(const std::string&, const std::string&) override {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return released_ || cancelled_; });
    return false;
  }
  void cancel() override { let_go(cancelled_); }
  void release() { let_go(released_); }

 private:
  void let_go(bool& flag) {
    std::lock_guard lock(mutex_);
    flag = true;
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  bool released_ = false;
  bool cancelled_ = false;
};

// An update server that takes the request and does not answer: the start window is painted
// and takes typed text while the downloads wait; their report leaves the focus where it is.
TEST_F(BackgroundUpdateTest, ASilentUpdateServerNeitherBlocksTheStartWindowNorTakesTheFocus) {
  HeldDownloader silent;
  ProgramServices services;
  services.downloader = &silent;
  program = std::make_unique<Program>(dir.path(), clock, services);
  program->start();

  StartWindow& w = program->startWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return program->referenceUpdate().running(); }, kPatienceMs));
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, kPatienceMs));
  auto* call = w.findChild<QLineEdit*>("call");
  call->setFocus();
  QTest::keyClicks(call, "f6abc");
  EXPECT_EQ(call->text(), "F6ABC");
  EXPECT_TRUE(program->referenceUpdate().running());
  EXPECT_TRUE(w.findChild<QLabel*>("Label_mise_a_jour")->text().contains("en cours"));

  silent.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !program->referenceUpdate().running(); }, kPatienceMs));
  const QString report = w.findChild<QLabel*>("Label_mise_a_jour")->text();
  EXPECT_TRUE(report.contains("KOVA_CLUBS.txt: \u00e9" "chec")) << report.toStdString();
  EXPECT_TRUE(report.contains("KOVA_OFF_STN.txt: \u00e9" "chec"));
  EXPECT_EQ(QApplication::focusWidget(), call);
  QTest::keyClicks(call, "/p");
  EXPECT_EQ(call->text(), "F6ABC/P");
  EXPECT_TRUE(boxes.texts.isEmpty());
  program.reset();
}

// A list the update refuses is reported in the interface language, its letters read in
// the code page of the language file, and the list in place stays as it was.
TEST_F(BackgroundUpdateTest, ARefusedListIsReportedInTheInterfaceLanguage) {
  TempDir site;
  const std::string folder = site.path() + "/Concours/KOVA_160Z/";
  std::filesystem::create_directories(folder);
  write_file(folder + "KOVA_CLUBS.txt", "ALPHA-CW\r\nBEACON\r\n");  // 2 clubs for the 30
  write_file(folder + "KOVA_OFF_STN.txt", read_file(dir.file("KOVA_OFF_STN.txt")));
  const std::string clubs = read_file(dir.file("KOVA_CLUBS.TXT"));
  HttpTestServer server(site.path());
  ASSERT_TRUE(server.ready());
  write_file(dir.file("SETUP_KOVA.ini"),
             "[Lien_Site]\r\nsite_BD=" + server.url() + "Concours/KOVA_160Z/\r\n");
  write_file(dir.file("KOVA_160.ini"), "[Langage]\r\nLg=5\r\n");
  CurlDownloader curl(2, 10);
  ProgramServices services;
  services.downloader = &curl;
  program = std::make_unique<Program>(dir.path(), clock, services);
  program->start();

  auto* report = program->startWindow().findChild<QLabel*>("Label_mise_a_jour");
  ASSERT_TRUE(QTest::qWaitFor([&] { return report->text().contains("KOVA_OFF_STN.txt"); }, 20000));
  // The whole line in Hungarian, the reason with it.
  EXPECT_TRUE(report->text().contains(QString::fromUtf8(
      "KOVA_CLUBS.txt frissítése: sikertelen (a lista sokkal rövidebb az előzőnél, "
      "bejegyzések: 2 / 30)")))
      << report->text().toStdString();
  EXPECT_TRUE(report->text().contains(QString::fromUtf8("KOVA_OFF_STN.txt frissítve")));
  EXPECT_EQ(read_file(dir.file("KOVA_CLUBS.TXT")), clubs);
  EXPECT_FALSE(std::filesystem::exists(dir.file("KOVA_CLUBS.txt")));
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return program->referenceUpdate().running(); }, kPatienceMs));
  EXPECT_FALSE(program->referenceUpdate().start(reference_downloads(program->session())));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !program->referenceUpdate().running(); }, kPatienceMs));
  EXPECT_TRUE(program->referenceUpdate().start(reference_downloads(program->session())));
  program.reset();  // cancels the running update at once
}

}  // namespace

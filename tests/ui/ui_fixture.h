#pragma once
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "ports/downloader.h"
#include "ports/password_store.h"
#include "support/patience.h"
#include "support/scripted_view.h"
#include "support/temp_dir.h"
#include "ui/program.h"

class QProcessEnvironment;

// Answers the message boxes the windows open, in order, and records their texts.
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer();
  // The next boxes are answered with these buttons (then OK / Cancel by default).
  void answer(std::initializer_list<QMessageBox::StandardButton> buttons);
  QStringList texts;

 private:
  void poll();
  QList<QMessageBox::StandardButton> pending_;
};

// Downloads that find nothing, and count the tries.
class FailingDownloader : public Downloader {
 public:
  std::atomic<int> tries = 0;  // counted on the update's worker thread
  bool download(const std::string&, const std::string&) override {
    ++tries;
    return false;
  }
};

// A keyring in memory; `available` false plays a desktop without one.
class MemoryPasswordStore : public PasswordStore {
 public:
  bool available = true;
  std::map<std::string, std::string> kept;
  std::string read(const std::string& account) override {
    auto it = kept.find(account);
    return it == kept.end() ? std::string() : it->second;
  }
  bool write(const std::string& account, const std::string& password,
             std::string& reason) override {
    if (!available) {
      reason = "no keyring";
      return false;
    }
    kept[account] = password;
    return true;
  }
  void forget(const std::string& account) override { kept.erase(account); }
};

// Runs the tests of this program that the filter names (disabled ones included, as the
// tests a parent test runs are) in a child process with that environment, within the test's
// own time limit (limit_ms); fails with the child's output unless exactly one test ran and
// passed.
void expect_child_test_passes(const QProcessEnvironment& env, const char* filter,
                              int limit_ms = 100000);

// The environment of a child test that runs on a real X server with the accessibility bus:
// this process's, with the given "NAME=value" entries, the xcb platform and accessibility on.
QProcessEnvironment accessible_child_environment(const std::vector<std::string>& entries);

// Types into whatever has the focus, one key at a time, as an operator ('\r' is Enter).
void typeAsOperator(const QString& keys);

// A whole program started in a private copy of the program folder, with a fake clock.
class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Waits until the start window's update on being shown has run and reported.
  void waitForUpdateReport(int downloads);
  // Makes the log window's clock tick at once and waits until it has (the tick writes its
  // status line anew); false when no tick came.
  bool waitForClockTick();
  // Creates a work file and presses OK with complete station data; with a flag, clicks
  // that flag of the start window first to choose the interface language.
  void createLogAndEnter(const std::string& name = "test", const char* flag = nullptr);
  // The same, then waits until the log window is the active one, ready for keys.
  void enterActiveLog(const std::string& name = "contest", const char* flag = nullptr);

  TempDir dir;
  FakeClock clock;
  FailingDownloader downloader;
  MemoryPasswordStore passwords;
  MasterListLoader::Reader master_list_reader;  // null: the file read as it is
  BoxAnswerer boxes;
  std::unique_ptr<Program> program;
};

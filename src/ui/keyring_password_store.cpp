/*
 * Keeps mail passwords in the desktop keyring through QtKeychain jobs, all under one service name,
 * with the account as the key. Each method builds a job on the stack and hands it to run, which
 * blocks in a local event loop until the job finishes or five seconds pass.
 */
#include "ui/keyring_password_store.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include "ui/qt_text.h"

namespace {

const char* const kService = "KOVA_160Z mail";

// Runs a job and waits for it; false when it failed or took too long.
bool run(QKeychain::Job& job, std::string* reason = nullptr) {
  // The job lives on the caller's stack, so it must not delete itself. With the insecure fallback
  // off, nothing is written to a plain file.
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  QEventLoop loop;
  bool finished = false;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  // After 5000 ms the timer ends the wait. It is tied to the loop, so it goes with the loop when
  // run returns.
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  job.start();
  // A job that finished inside start() has already set finished, so the loop is not entered.
  if (!finished) loop.exec();
  if (!finished) {
    if (reason) *reason = "le trousseau ne r\xE9pond pas";
    return false;
  }
  if (job.error() == QKeychain::NoError) return true;
  if (reason) *reason = fromQt(job.errorString());
  return false;
}

}  // namespace

std::string KeyringPasswordStore::read(const std::string& account) {
  QKeychain::ReadPasswordJob job(kService);
  job.setKey(toQt(account));
  // Any failure, a timeout included, reads as an empty password.
  return run(job) ? job.textData().toStdString() : std::string();
}

bool KeyringPasswordStore::write(const std::string& account, const std::string& password,
                                 std::string& reason) {
  QKeychain::WritePasswordJob job(kService);
  job.setKey(toQt(account));
  job.setTextData(QString::fromStdString(password));
  return run(job, &reason);
}

void KeyringPasswordStore::forget(const std::string& account) {
  QKeychain::DeletePasswordJob job(kService);
  job.setKey(toQt(account));
  run(job);
}

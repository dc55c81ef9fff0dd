#pragma once
// What the benchmarks of the real windows share: no network and no keyring, the medians,
// the event loop's work after a key, and the durable write they are compared with.
#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "model/text_file.h"
#include "ports/downloader.h"
#include "ports/password_store.h"

class NoDownloads : public Downloader {
 public:
  bool download(const std::string&, const std::string&) override { return false; }
};

class NoKeyring : public PasswordStore {
 public:
  std::string read(const std::string&) override { return {}; }
  bool write(const std::string&, const std::string&, std::string& reason) override {
    reason = "none";
    return false;
  }
  void forget(const std::string&) override {}
};

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// What the event loop does after a key: posted events, paints, and the deletion of the
// closed cell editor (deferred deletes wait for the loop, which a benchmark does not run).
inline void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// Seconds of the bare durable write of a file's bytes (temporary file, write, sync, rename),
// as the program writes its work file.
inline double durable_write_seconds(const std::string& path) {
  const std::string bytes = text_file::read_all(path);
  const auto start = std::chrono::steady_clock::now();
  text_file::write_or_throw(path, bytes);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

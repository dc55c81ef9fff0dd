#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "shell/call_aid_files.h"

// Reads the master list into its index on a worker thread, so that no window waits for
// the 85,000 calls, and hands the finished index to the window thread. The worker touches
// only the file and the index it builds, never the session.
class MasterListLoader : public QObject {
  Q_OBJECT
 public:
  // How the list is read: read_master_list, or a stand-in that a test holds back.
  using Reader = std::function<MasterListRead(const std::string& path)>;
  explicit MasterListLoader(Reader reader = {}, QObject* parent = nullptr);
  // Waits for a running worker; its list is then dropped.
  ~MasterListLoader() override;

  // Reads the list at path. Asked again while a read runs (the file was replaced), the
  // newer file is read once that read has ended, and only its list is handed over.
  void start(const std::string& path);
  // A list is being read and has not been handed over yet.
  bool loading() const { return worker_.joinable() || !next_path_.empty(); }
  // Called on the window thread with each list read.
  std::function<void(MasterListRead)> onLoaded;

 private:
  void run(const std::string& path);
  void finish(std::shared_ptr<MasterListRead> read);

  Reader reader_;
  std::thread worker_;
  std::string next_path_;  // a file to read once the running read has ended
};

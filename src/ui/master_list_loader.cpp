#include "ui/master_list_loader.h"

#include <sys/resource.h>
#include <unistd.h>

namespace {
// The list is wanted soon, not at once: on a busy machine the window thread, and what
// else the operator runs, go first (Linux sets the niceness of one thread).
constexpr int kWorkerNiceness = 10;
}  // namespace

MasterListLoader::MasterListLoader(Reader reader, QObject* parent)
    : QObject(parent), reader_(reader ? std::move(reader) : Reader(read_master_list)) {}

MasterListLoader::~MasterListLoader() {
  if (worker_.joinable()) worker_.join();
}

void MasterListLoader::start(const std::string& path) {
  if (worker_.joinable()) {
    next_path_ = path;
    return;
  }
  run(path);
}

void MasterListLoader::run(const std::string& path) {
  worker_ = std::thread([this, path] {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
    auto read = std::make_shared<MasterListRead>(reader_(path));
    // Queued to the window thread; dropped if this object is gone by then.
    QMetaObject::invokeMethod(this, [this, read] { finish(read); }, Qt::QueuedConnection);
  });
}

void MasterListLoader::finish(std::shared_ptr<MasterListRead> read) {
  worker_.join();  // the worker has nothing left to do but return
  if (!next_path_.empty()) {  // the file was replaced while it was read: read it again
    run(std::exchange(next_path_, std::string()));
    return;
  }
  if (onLoaded) onLoaded(std::move(*read));
}

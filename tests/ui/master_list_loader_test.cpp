#include "ui/master_list_loader.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QThread>
#include <future>
#include <mutex>
#include <vector>

#include "support/patience.h"

namespace {

// A reader that waits until let go, then gives a list of one call: the file's own name.
class SlowReader {
 public:
  MasterListLoader::Reader reader() {
    return [this](const std::string& path) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        paths_.push_back(path);
      }
      go_.wait();
      MasterListRead read;
      read.outcome = AidFileOutcome::Read;
      read.index.add(path);
      return read;
    };
  }
  void letGo() {
    if (!let_go_) release_.set_value();
    let_go_ = true;
  }
  std::vector<std::string> paths() {
    std::lock_guard<std::mutex> lock(mutex_);
    return paths_;
  }
  ~SlowReader() { letGo(); }

 private:
  std::promise<void> release_;
  std::shared_future<void> go_ = release_.get_future().share();
  bool let_go_ = false;
  std::mutex mutex_;
  std::vector<std::string> paths_;
};

// A list replaced while the first is still read is read in its turn, and only the newer
// list is handed over, on the window thread.
TEST(MasterListLoaderTest, AFileReplacedWhileReadIsReadAgainAndOnlyItsListLands) {
  SlowReader slow;
  MasterListLoader loader(slow.reader());
  std::vector<std::string> landed;
  bool on_window_thread = true;
  loader.onLoaded = [&](MasterListRead read) {
    on_window_thread = on_window_thread && QThread::currentThread() == loader.thread();
    landed.push_back(std::string(read.index.call(0)));
  };
  loader.start("OLD1A");
  ASSERT_TRUE(QTest::qWaitFor([&] { return slow.paths().size() == 1; }, kPatienceMs));
  loader.start("NEW1A");
  EXPECT_TRUE(loader.loading());
  slow.letGo();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !loader.loading(); }, kPatienceMs));
  EXPECT_EQ(slow.paths(), (std::vector<std::string>{"OLD1A", "NEW1A"}));
  EXPECT_EQ(landed, std::vector<std::string>{"NEW1A"});
  EXPECT_TRUE(on_window_thread);
}

// A loader dropped while its worker reads waits for the worker and hands nothing over.
TEST(MasterListLoaderTest, ALoaderDroppedWhileReadingWaitsForItsWorker) {
  SlowReader slow;
  bool landed = false;
  {
    MasterListLoader loader(slow.reader());
    loader.onLoaded = [&](MasterListRead) { landed = true; };
    loader.start("F5ABC");
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.paths().size() == 1; }, kPatienceMs));
    slow.letGo();
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(landed);
}

}  // namespace

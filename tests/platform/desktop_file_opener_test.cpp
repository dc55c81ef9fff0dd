/*
 * Checks that DesktopFileOpener starts a viewer with the path as its only argument and returns
 * without waiting for the viewer to exit. It uses a shell script that records its arguments and
 * then blocks until a release file appears.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/desktop_file_opener.h"
#include "support/patience.h"
#include "support/temp_dir.h"

namespace {

bool wait_for(const std::string& path) {
  return wait_until([&] { return std::filesystem::exists(path); });
}

TEST(DesktopFileOpener, HandsThePathOverAsOneArgumentWithoutWaitingForTheViewer) {
  TempDir dir;
  // Stands in for xdg-open: records its arguments, then stays open like a viewer until
  // the test releases it.
  const std::string viewer = dir.file("viewer");
  const std::string record = dir.file("args"), release = dir.file("release"),
                    done = dir.file("done");
  // The record is written to a .tmp file and then moved, so wait_for never sees it half written.
  // The loop gives up after 300 naps of 0.1 s.
  write_file(viewer, "#!/bin/sh\n"
                     "printf '%s|' \"$#\" \"$@\" > '" + record + ".tmp'\n"
                     "mv '" + record + ".tmp' '" + record + "'\n"
                     "i=0; while [ ! -e '" + release + "' ] && [ $i -lt 300 ]; do "
                     "sleep 0.1; i=$((i+1)); done\n"
                     "touch '" + done + "'\n");
  ::chmod(viewer.c_str(), 0755);

  // The name holds blanks, quotes, a command substitution and a semicolon. The record shows it
  // arrived as one argument, and the missing pwned files show that none of it was run.
  const std::string path = dir.file("F6 XXX \"$(touch pwned)\";.LOG");
  DesktopFileOpener(viewer).openFile(path);
  EXPECT_FALSE(std::filesystem::exists(done));  // returned while the viewer is still open

  ASSERT_TRUE(wait_for(record));
  EXPECT_EQ(read_file(record), "1|" + path + "|");
  EXPECT_FALSE(std::filesystem::exists(dir.file("pwned")));
  EXPECT_FALSE(std::filesystem::exists("pwned"));

  // Releasing the script lets it create done, which confirms that the process started was the
  // viewer script.
  write_file(release, "");
  EXPECT_TRUE(wait_for(done));
}

}  // namespace

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <vector>

#include "platform/desktop_file_opener.h"

extern char** environ;

void DesktopFileOpener::openFile(const std::string& path) {
  // A shell starts the viewer in the background and ends at once, so the window thread
  // waits only for the shell and leaves no zombie. The program and the path are passed
  // as positional arguments, never pasted into the command text.
  std::string script = "\"$0\" \"$1\" >/dev/null 2>&1 </dev/null &";
  std::vector<char*> argv{const_cast<char*>("sh"), const_cast<char*>("-c"), script.data(),
                          const_cast<char*>(program_.c_str()), const_cast<char*>(path.c_str()),
                          nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv.data(), environ) != 0) return;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

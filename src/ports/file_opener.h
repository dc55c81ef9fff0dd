#pragma once
#include <string>
#include <utility>

// Opens a file with the desktop's viewer for its type. Tests give a fake.
class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // Starts the viewer and returns at once; a failure to start it is ignored.
  virtual void openFile(const std::string& path) = 0;
};

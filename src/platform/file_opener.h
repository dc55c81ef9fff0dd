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

// The real one: runs the desktop's "open" command (xdg-open) in the background.
class DesktopFileOpener : public FileOpener {
 public:
  explicit DesktopFileOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  void openFile(const std::string& path) override;

 private:
  std::string program_;
};

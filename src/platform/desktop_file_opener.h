#pragma once
#include <string>
#include <utility>

#include "ports/file_opener.h"

// The real one: runs the desktop's "open" command (xdg-open) in the background.
class DesktopFileOpener : public FileOpener {
 public:
  explicit DesktopFileOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  void openFile(const std::string& path) override;

 private:
  std::string program_;
};

#pragma once
#include <string>

#include "model/log_view.h"
#include "model/program_layout.h"

struct Session;

// A session for the command line, with no window: its view keeps what the core would
// show, and every question is answered no.
class CollectedMessages : public LogView {
 public:
  std::string errors;  // UTF-8, one a line
  void showError(const std::string& text) override;
  void showInfo(const std::string&) override {}
  Answer askYesNoCancel(const std::string&) override { return Answer::No; }
  bool askOkCancel(const std::string&) override { return false; }
  void beep() override {}
  void setBusy(bool) override {}
};

// A Windows-1252 text in UTF-8, for a terminal.
std::string utf8_of(const std::string& windows1252);

// The program folder's layout and its reference lists read into s; false with the reason
// (UTF-8) in error when the lists cannot be read.
bool load_references_quietly(Session& s, const ProgramFolders& folders, std::string& error);

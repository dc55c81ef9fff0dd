#pragma once
#include <deque>
#include <string>
#include <vector>

#include "model/log_view.h"
#include "ports/clock.h"

// A view that records what the core shows and answers its questions from a script.
class ScriptedView : public LogView {
 public:
  std::vector<std::string> errors;
  std::vector<std::string> infos;
  std::vector<std::string> questions;
  std::deque<Answer> yes_no_cancel_answers;  // default Cancel when empty
  std::deque<bool> ok_cancel_answers;        // default Cancel when empty
  std::deque<std::string> save_paths;        // chosen in save dialogs; cancelled when empty
  std::vector<std::string> save_dialogs;     // their titles
  int beeps = 0;
  int busy_depth = 0;
  int state_changes = 0;

  void showError(const std::string& text) override { errors.push_back(text); }
  void showInfo(const std::string& text) override { infos.push_back(text); }
  Answer askYesNoCancel(const std::string& text) override {
    questions.push_back(text);
    if (yes_no_cancel_answers.empty()) return Answer::Cancel;
    Answer a = yes_no_cancel_answers.front();
    yes_no_cancel_answers.pop_front();
    return a;
  }
  bool askOkCancel(const std::string& text) override {
    questions.push_back(text);
    if (ok_cancel_answers.empty()) return false;
    bool a = ok_cancel_answers.front();
    ok_cancel_answers.pop_front();
    return a;
  }
  std::string askSavePath(const std::string& title, const std::string&) override {
    save_dialogs.push_back(title);
    if (save_paths.empty()) return {};
    std::string path = save_paths.front();
    save_paths.pop_front();
    return path;
  }
  void beep() override { ++beeps; }
  void setBusy(bool busy) override { busy_depth += busy ? 1 : -1; }
  void stateChanged() override { ++state_changes; }
};

// A clock that shows whatever the test sets.
class FakeClock : public Clock {
 public:
  LocalTime time{Date{2026, 12, 6}, 21, 34, 5};
  double days = 20000.0;
  LocalTime now() const override { return time; }
  double nowDays() const override { return days; }
};

#pragma once
#include <string>

// What the core asks of the windows: message boxes, a beep, the busy cursor, and a
// notice that shown state changed. Tests give a scripted fake.
class LogView {
 public:
  enum class Answer { Yes, No, Cancel };

  virtual ~LogView() = default;
  virtual void showError(const std::string& text) = 0;  // error box, OK button
  virtual void showInfo(const std::string& text) = 0;   // information box, OK button
  virtual Answer askYesNoCancel(const std::string& text) = 0;
  virtual bool askOkCancel(const std::string& text) = 0;  // true when OK
  virtual void beep() = 0;                                 // 800 Hz, 1 ms
  virtual void setBusy(bool busy) = 0;
  // A save dialog titled title, opening in folder, for a work file; the chosen path, empty
  // when cancelled. It does not ask about an existing file: the core asks that itself.
  virtual std::string askSavePath(const std::string& title, const std::string& folder) {
    (void)title;
    (void)folder;
    return {};
  }
  // Texts, captions, panels, station controls, language or geometry changed.
  virtual void stateChanged() {}
};

// Busy cursor for the lifetime of a scope, restored also when an error leaves it.
class BusyCursor {
 public:
  explicit BusyCursor(LogView& view) : view_(view) { view_.setBusy(true); }
  ~BusyCursor() { release(); }
  // Restores the normal cursor before the scope ends.
  void release() {
    if (busy_) view_.setBusy(false);
    busy_ = false;
  }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  LogView& view_;
  bool busy_ = true;
};

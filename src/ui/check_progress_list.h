#pragma once
#include <QListWidget>
#include <string>

#include "checking/committee_run.h"

struct LanguageTexts;

// The committee window's list of the logs being checked, one line a log that says how far
// its check has gone, in words and with a bar of its own: counted, then cross-checked. The files being read are said by the
// window's progress line; a log has a line of its own once it is read.
class CheckProgressList : public QListWidget {
  Q_OBJECT
 public:
  explicit CheckProgressList(QWidget* parent = nullptr);
  // A log's step of the check: its line added when it is counted, said again when it is
  // cross-checked. name is the log's call (Windows-1252).
  void showStep(const LanguageTexts& texts, RunStep step, int done, const std::string& name);
};

#pragma once
#include <QObject>

class LogView;
struct Session;

// Each key typed in the program's windows passes here first: a letter that the work file's
// code page lacks is typed as its nearest letter, or refused with a word why, as the core
// decides. File dialogs and password fields get what was typed: they hold no work-file text.
class TypedLetterGuard : public QObject {
 public:
  TypedLetterGuard(Session& session, LogView& view, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Session& s_;
  LogView& view_;
};

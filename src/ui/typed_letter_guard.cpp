/*
 * An application-wide key filter. A key press whose text has a letter that is not an exact fit is
 * handed to take_typed_text. The core then either refuses it, which beeps, or the same widget gets
 * a copy of the key carrying the kept letters; either way the original key is swallowed. Keys with
 * empty or all-exact text pass untouched, as do keys sent to file dialogs and to line edits that
 * are not in Normal echo mode. A notice from the core is shown through the log view once the event
 * loop turns.
 */
#include "ui/typed_letter_guard.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

#include "model/log_view.h"
#include "model/nearest_letter.h"
#include "session/session.h"
#include "model/typed_letters.h"

namespace {

bool holds_work_file_text(const QWidget* w) {
  // Any widget inside a file dialog is exempt, not only its line edits.
  if (qobject_cast<const QFileDialog*>(w->window())) return false;
  const auto* edit = qobject_cast<const QLineEdit*>(w);
  // A widget that is not a line edit counts as holding work-file text; a line edit counts only in
  // Normal echo mode, so password fields are left alone.
  return !edit || edit->echoMode() == QLineEdit::Normal;
}

bool all_exact(const QList<uint>& typed) {
  return std::all_of(typed.begin(), typed.end(), [](uint u) {
    return text::letter_1252(static_cast<char32_t>(u)).fit == text::LetterFit::Exact;
  });
}

}  // namespace

TypedLetterGuard::TypedLetterGuard(Session& session, LogView& view, QObject* parent)
    : QObject(parent), s_(session), view_(view) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool TypedLetterGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const QList<uint> typed = key->text().toUcs4();
  // The cheap tests run first, so most keys leave before the core is consulted.
  if (typed.isEmpty() || all_exact(typed) || !holds_work_file_text(static_cast<QWidget*>(watched)))
    return false;
  const TypedText kept = take_typed_text(s_.letters, s_.textes,
                                         std::u32string(typed.begin(), typed.end()));
  if (kept.refused) {
    view_.beep();
  } else {
    QKeyEvent nearest(QEvent::KeyPress, key->key(), key->modifiers(),
                      QString::fromUcs4(kept.kept.data(), static_cast<qsizetype>(kept.kept.size())),
                      key->isAutoRepeat(), static_cast<ushort>(key->count()));
    // The copy keeps the key code, modifiers, auto-repeat and count; only its text is replaced.
    QCoreApplication::sendEvent(watched, &nearest);
  }
  // Told once the key is done, not from inside its delivery.
  if (!kept.notice.empty())
    QTimer::singleShot(0, this, [this, notice = kept.notice] { view_.showInfo(notice); });
  // Returning true swallows the original key, whether it was refused or resent.
  return true;
}

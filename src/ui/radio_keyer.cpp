/*
 * Connects the log window to the rig poller and the cwdaemon link configured in the session's
 * radio settings. apply rebuilds both links and decides whether the application-wide key filter
 * and the poll timer run. poll copies the rig's reading into the session, collects keyed echoes
 * and reports faults, emitting changed only when the status line or info strip differs. The event
 * filter turns the window's keys into sendMessage, changeSpeed and stopSending calls and re-sends
 * Enter so the grid acts first.
 */
#include "ui/radio_keyer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "session/session.h"
#include "platform/cwdaemon_link.h"
#include "platform/rig_poller.h"
#include "radio/cw_protocol.h"
#include "radio/rig_protocol.h"
#include "shell/log_window_logic.h"
#include "ui/qt_text.h"
#include "ui/qt_view.h"

namespace {

constexpr int kPollMs = 250;  // reads what the poller's thread found; costs no waiting

}  // namespace

RadioKeyer::RadioKeyer(Session& session, QtView& view, QWidget* window)
    : QObject(window), s_(session), view_(view), window_(window), timer_(new QTimer(this)) {
  timer_->setInterval(kPollMs);
  connect(timer_, &QTimer::timeout, this, &RadioKeyer::poll);
  apply();
}

RadioKeyer::~RadioKeyer() = default;

void RadioKeyer::apply() {
  const RadioSettings& r = s_.radio.settings;
  // Both links are dropped and the radio state cleared before anything new is built, so a link
  // turned off leaves no stale frequency or mode behind.
  rig_.reset();
  cw_.reset();
  // With the last fault forgotten, a fault that persists through the restart is reported again.
  last_error_ = {};
  s_.radio.connected = false;
  s_.radio.hz = 0;
  s_.radio.mode.clear();
  if (r.rig_on) rig_ = std::make_unique<RigPoller>(r.rig_host, r.rig_port);
  if (r.cw_on) {
    cw_ = std::make_unique<CwdaemonLink>(r.cw_host, r.cw_port);
    // The configured speed is sent at once; a failed send is reported like any keyer fault.
    if (!cw_->send(cw_protocol::speed_request(r.wpm))) report(Txt::MsgKeyerFault, cw_->error());
  }
  const bool keys = keying_configured(r);
  // filtering_ records whether the filter is in, so it is installed or removed only when
  // keying_configured's answer changes.
  if (keys != filtering_) {
    if (keys)
      qApp->installEventFilter(this);
    else
      qApp->removeEventFilter(this);
    filtering_ = keys;
  }
  if (r.rig_on || r.cw_on)
    timer_->start();
  else
    timer_->stop();
  // The status line is rebuilt at once instead of waiting for the first tick.
  s_.display.Label2 = clock_status_line(s_);
  Q_EMIT changed();
}

void RadioKeyer::report(Txt device, const KeyedText& fault) {
  // Each new fault is told once, in the info strip; the status line says the rest.
  if (fault.empty() || (device == last_device_ && fault == last_error_)) return;
  last_device_ = device;
  last_error_ = fault;
  // The info strip gets the device's message with the fault's own text filled in as its argument.
  s_.display.Statictext1 = s_.textes.text(device, {s_.textes.text(fault)});
}

void RadioKeyer::poll() {
  RadioState& st = s_.radio;
  // Snapshots for the comparison at the end: a poll that changes neither the status line nor the
  // info strip emits nothing.
  const std::string before = clock_status_line(s_);
  const std::string info = s_.display.Statictext1;
  if (rig_) {
    RigReading r = rig_->reading();
    st.connected = r.connected;
    st.hz = r.hz;
    st.mode = r.mode;
    if (r.connected) {
      // A connected radio forgets its last fault, so the same fault is told again if the link
      // drops once more.
      if (last_device_ == Txt::MsgRadioFault) last_error_ = {};
    } else if (!r.trying) {
      // While the poller is still trying to connect, its error is not reported yet.
      report(Txt::MsgRadioFault, r.error);
    }
  }
  if (cw_) {
    for (const std::string& reply : cw_->replies())
      if (reply.size() > 1 && reply[0] == 'h') keyed_ << toQt(reply.substr(1));
    // Runs on every poll; report's memory keeps a fault that persists from being written again.
    report(Txt::MsgKeyerFault, cw_->error());
  }
  s_.display.Label2 = clock_status_line(s_);
  if (s_.display.Label2 != before || s_.display.Statictext1 != info) Q_EMIT changed();
}

void RadioKeyer::sendMessage(int n) {
  const RadioSettings& r = s_.radio.settings;
  // Indexes outside 0 to kMessages-1 are ignored, and so is a message that leaves nothing keyable
  // after expansion.
  if (n < 0 || n >= cw_protocol::kMessages) return;
  const std::string text = cw_protocol::keyable(cw_protocol::expand(r.messages[n], s_));
  if (text.empty()) return;
  // The keyer link comes first: the rig's own Morse sending is used only when there is no cwdaemon
  // link.
  if (cw_) {
    // The echo tag comes back once the message has been keyed.
    const std::string tag = "F" + std::to_string(n + 1);
    // The echo request goes first; if its send fails, the text is not sent at all.
    if (!cw_->send(cw_protocol::echo_request(tag)) || !cw_->send(text))
      report(Txt::MsgKeyerFault, cw_->error());
  } else if (rig_) {
    rig_->sendMorse(text);
  }
  Q_EMIT changed();
}

void RadioKeyer::stopSending() {
  if (cw_ && !cw_->send(cw_protocol::stop_request())) report(Txt::MsgKeyerFault, cw_->error());
  // As in sendMessage, the rig is stopped only when there is no keyer link.
  if (!cw_ && rig_) rig_->stopMorse();
}

void RadioKeyer::changeSpeed(int steps) {
  RadioSettings& r = s_.radio.settings;
  // The new speed is stored even without a keyer, so the rebuilt status line shows it.
  r.wpm = cw_protocol::stepped_wpm(r.wpm, steps);
  if (cw_ && !cw_->send(cw_protocol::speed_request(r.wpm)))
    report(Txt::MsgKeyerFault, cw_->error());
  s_.display.Label2 = clock_status_line(s_);
  Q_EMIT changed();
}

bool RadioKeyer::ownKey(QObject* watched, int key, int modifiers) const {
  auto* w = qobject_cast<QWidget*>(watched);
  // Only keys sent to a widget of the log window while that window is active, with no Shift, Ctrl,
  // Alt or Meta, are taken; all others pass through.
  if (!w || w->window() != window_ || !window_->isActiveWindow()) return false;
  if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return false;
  return (key >= Qt::Key_F1 && key <= Qt::Key_F8) || key == Qt::Key_PageUp ||
         key == Qt::Key_PageDown;
}

void RadioKeyer::afterEnter(int col, int row, int rows) {
  const QsoTable& g = s_.Grille;
  // Example: Enter on row 4 of 5 rows leaving 6 rows means the last row, the entry row, was
  // logged, so row 4 gets the radio's frequency.
  const EnterMoment before{col, row, rows};
  const EnterMoment after{g.col(), g.row(), g.rowCount()};
  // A new entry row: the contact of the old one was logged on the radio's frequency.
  if (after.rows > before.rows && before.row == before.rows - 1)
    note_contact_frequency(s_, before.row);
  if (!s_.radio.settings.enter_sends) return;
  // message_after_enter picks the message, if any, from where the grid was and where it went.
  if (auto n = message_after_enter(before, after)) sendMessage(*n);
}

bool RadioKeyer::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Only key presses and shortcut overrides matter; every other event goes on untouched.
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (ownKey(watched, key->key(), key->modifiers())) {
    if (type == QEvent::ShortcutOverride) {
      event->accept();  // the key comes as a key press, not as a menu's shortcut (F1: help)
      return true;
    }
    // The codes of every owned key, Page Up and Page Down included, are at most Key_F8, so every
    // auto-repeat is swallowed: holding a key sends one message or makes one speed step.
    if (key->isAutoRepeat() && key->key() <= Qt::Key_F8) return true;
    if (key->key() == Qt::Key_PageUp)
      changeSpeed(+1);
    else if (key->key() == Qt::Key_PageDown)
      changeSpeed(-1);
    else
      sendMessage(key->key() - Qt::Key_F1);
    return true;
  }
  if (type != QEvent::KeyPress) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  // Escape and Enter are handled only at the focused widget, so a key passed on to its parents is
  // not handled twice.
  if (!w || w->window() != window_ || !w->hasFocus()) return false;
  if (key->key() == Qt::Key_Escape) {
    stopSending();  // and the key goes on to do what it did
  } else if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !in_enter_) {
    // The grid handles Enter first; what it did decides what follows.
    const QsoTable& g = s_.Grille;
    // The grid's position is taken before Enter so afterEnter can compare it with where the grid's
    // own handling leaves it.
    const int col = g.col(), row = g.row(), rows = g.rowCount();
    // in_enter_ stops the re-sent event from being caught by this filter again, which would
    // recurse.
    in_enter_ = true;
    QCoreApplication::sendEvent(watched, event);
    in_enter_ = false;
    afterEnter(col, row, rows);
    // The event was already delivered by sendEvent, so the original is consumed.
    return true;
  }
  return false;
}

void show_status_line(QLabel* label, const Session& s) {
  // Before the clock's first tick the line is made here.
  const QString line = interfaceText(
      s.textes, s.display.Label2.empty() ? clock_status_line(s) : s.display.Label2);
  if (!qrg_alert(s)) {
    label->setTextFormat(Qt::PlainText);
    label->setText(line);
    return;
  }
  const QString qrg = interfaceText(s.textes, qrg_status_text(s));
  // The last occurrence is used, in case the same text also appears earlier in the line.
  const int at = line.lastIndexOf(qrg);
  label->setTextFormat(Qt::RichText);
  // Every part is HTML-escaped because the label now renders rich text.
  label->setText((line.left(at).toHtmlEscaped() + "<span style=\"color:#ff4040\">" +
                  qrg.toHtmlEscaped() + "</span>" + line.mid(at + qrg.size()).toHtmlEscaped()));
}

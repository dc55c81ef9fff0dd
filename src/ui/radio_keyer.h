#pragma once
#include <QObject>
#include <QStringList>
#include <memory>
#include <string>

#include "model/program_texts.h"

class CwdaemonLink;
class QLabel;
class QTimer;
class QWidget;
class RigPoller;
class QtView;
struct Session;

// The log window's link to the radio (rigctld) and the keyer (cwdaemon): polls the radio's
// state into the session, sends the F1-F8 messages, and takes the keyer's keys while the
// log window is active: F1-F8 send, Escape stops (and still does what it did), Page Up /
// Page Down change the speed. With neither service configured it takes no key at all.
class RadioKeyer : public QObject {
  Q_OBJECT
 public:
  RadioKeyer(Session& session, QtView& view, QWidget* window);
  ~RadioKeyer() override;

  // Starts, restarts or stops the links after the settings changed.
  void apply();
  // Message n (0 for F1) with its placeholders filled in.
  void sendMessage(int n);
  void stopSending();
  void changeSpeed(int steps);
  // The echo replies cwdaemon sent back once a message was keyed ("F1", "F2"...).
  const QStringList& keyed() const { return keyed_; }

 Q_SIGNALS:
  // The session's radio state or the info strip changed.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void poll();
  // device: Txt::MsgRadioFault or Txt::MsgKeyerFault, which names it before the fault.
  void report(Txt device, const KeyedText& fault);
  bool ownKey(QObject* watched, int key, int modifiers) const;
  void afterEnter(int col, int row, int rows);

  Session& s_;
  QtView& view_;
  QWidget* window_;
  std::unique_ptr<RigPoller> rig_;
  std::unique_ptr<CwdaemonLink> cw_;
  QTimer* timer_;
  // The fault last told, to tell each once.
  Txt last_device_ = Txt::Count;
  KeyedText last_error_;
  QStringList keyed_;
  bool filtering_ = false;
  bool in_enter_ = false;
};

// Shows the status line, its radio part in red when the frequency is out of the band or
// the mode is not CW.
void show_status_line(QLabel* label, const Session& s);

#pragma once
#include <QDialog>
#include <array>

#include "model/radio_state.h"

struct LanguageTexts;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// "Radio et CW": rigctld and cwdaemon addresses, the keyer's speed and the F1-F8 messages.
// OK keeps the dialog open, with the reason in red, while a setting is unusable.
class RadioDialog : public QDialog {
  Q_OBJECT
 public:
  // Its texts and its refusals in the language of texts.
  RadioDialog(const RadioSettings& current, const LanguageTexts& texts, QWidget* parent = nullptr);
  // The settings as typed (valid once the dialog was accepted).
  RadioSettings settings() const;

 private:
  // The radio's, the keyer's and the messages' groups.
  QGroupBox* buildRadioGroup(const RadioSettings& current);
  QGroupBox* buildKeyerGroup(const RadioSettings& current);
  QGroupBox* buildMessagesGroup(const RadioSettings& current);
  void tryAccept();

  QCheckBox* rig_on_;
  QLineEdit* rig_host_;
  QLineEdit* rig_port_;
  QCheckBox* cw_on_;
  QLineEdit* cw_host_;
  QLineEdit* cw_port_;
  QLineEdit* wpm_;
  QCheckBox* enter_sends_;
  std::array<QLineEdit*, 8> messages_{};
  QLabel* error_;
  const LanguageTexts& texts_;
};

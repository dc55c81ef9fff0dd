#pragma once
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "shell/mail_window_logic.h"
#include "shell/mail_window_host.h"

class QCheckBox;
class ClickableLabel;
class QComboBox;
class QFormLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QPlainTextEdit;
class QTimer;
class FileOpener;
class MailSender;
class MailSendRunner;
class PasswordStore;
class QtView;
struct Session;

// "ENVOI CR": shows the prepared report mail and sends it. A view over MailForm.
class MailWindow : public QWidget, private MailWindowHost {
  Q_OBJECT
 public:
  MailWindow(Session& session, QtView& view, QTimer& clock, MailSender& sender,
             FileOpener& opener, PasswordStore& passwords, QWidget* parent = nullptr);
  ~MailWindow() override;

  // What the window's activation runs: the Cabrillo log rewritten, the message rebuilt.
  void prepare();
  void showPanel(QLabel* panel, const QString& caption, const QString& value);
  void refresh();
  const MailForm& form() const { return form_; }
  // True while a message is on its way.
  bool sending() const;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void stopTimer() override;
  void startTimer() override;
  void closeMailWindow() override;
  void send();
  void sendEnded(const MailSendResult& result);
  void showSending(bool on);
  // The window's texts in the interface language.
  void showLanguage();
  // The parts of the window from the top down, and what its controls do.
  void buildMessageRows(QFormLayout* form);
  ClickableLabel* buildAttachmentPicture();
  void buildLoginRows(QFormLayout* form);
  QLayout* buildButtons();
  void buildProgress();
  void wireHandlers();

  Session& s_;
  QtView& view_;
  QTimer& clock_;
  MailSender& sender_;
  FileOpener& opener_;
  PasswordStore& passwords_;
  bool password_read_ = false;
  MailForm form_;
  bool preparing_ = false;
  bool modal_away_ = false;
  bool prepared_on_show_ = false;
  std::vector<std::string> shown_texts_;  // the language texts last applied
  QLabel* de_ = nullptr;
  QLineEdit* destinataire_ = nullptr;
  QLabel* erreur_ = nullptr;
  QLabel* statut_ = nullptr;
  QLabel* cc_ = nullptr;
  QLabel* objet_ = nullptr;
  QLabel* pj_ = nullptr;
  QLabel* login_caption_ = nullptr;  // "login / password"
  QPlainTextEdit* memo_ = nullptr;
  QComboBox* securite_ = nullptr;
  QLineEdit* utilisateur_ = nullptr;
  QLineEdit* mot_de_passe_ = nullptr;
  QCheckBox* memoriser_ = nullptr;
  QProgressBar* progression_ = nullptr;
  QPushButton* envoi_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* annuler_ = nullptr;
  QTimer* progress_timer_ = nullptr;
  std::unique_ptr<MailSendRunner> runner_;
};

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "mail/committee_address.h"
#include "mail/mail_message.h"
#include "mail/smtp_security.h"
#include "session/session.h"
#include "mail/mail_sender.h"

class FileOpener;
class LogView;
class MailWindowHost;
class PasswordStore;
struct LanguageTexts;
struct Session;

// The mail window's state: the texts its controls show and the message being built.
struct MailForm {
  std::string Panel_DE;              // sender
  std::string Edit_Ad_Destinataire;  // recipient, editable
  bool Label_erreur_visible = false;
  // Why the last send failed, in the interface language; empty once a send went or the
  // message is prepared again. The window stays open with it, the fields as they were.
  std::string Label_statut;
  std::string Panel_CC;              // copy
  std::string Panel_objet;           // subject
  std::string Panel_PJ;              // attachment
  std::vector<std::string> Memo1;    // body, editable (edits do not reach the message)
  std::string Destinataire;
  // The address each preparation puts back as recipient.
  std::string Adresse_correcteur = kAdresse_correcteur;
  MailMessage message;
  // The login, asked in the window: security, user name and password (never kept here
  // beyond the window's life; kept in the desktop's keyring only when Memoriser is set).
  SmtpSecurity Securite = SmtpSecurity::None;
  std::string Utilisateur;
  std::string Mot_de_passe;  // UTF-8, as servers read it
  bool Memoriser = false;
};

// A send as it leaves the window thread: everything the sender needs, nothing shared.
struct MailSendJob {
  SmtpServer server;
  MailMessage message;
  LanguageTexts texts;  // the words of what comes of it
};

// What came of a send. LoginInClear: refused before any connection, a password would have
// gone without encryption.
enum class SendOutcome { Sent, Failed, Unconfirmed, Cancelled, LoginInClear };
struct MailSendResult {
  SendOutcome outcome = SendOutcome::Sent;
  std::string reason;  // the operator's text for all but Sent
};

// Log window's mail button: true when the mail window may open; otherwise tells the
// operator to use an own mail program. Contacts the mailed log would leave out for want of
// a date or time are first named in the exports' question (confirm_undated): Cancel keeps
// the window closed, the cursor on the first of them.
bool SpeedButton_infoMailClick(Session& s, LogView& view);
// Activation of the mail window: writes the Cabrillo log again and rebuilds the message.
// An IoError of the export leaves it (with the clock running again).
void Prepare_mail(Session& s, MailForm& f, LogView& view, MailWindowHost& host);
// The recipient field's text changed (f.Edit_Ad_Destinataire holds the new text).
void Edit_Ad_DestinataireChange(MailForm& f);
// The operator changed the security choice or the user name: kept for the settings file.
void Securite_change(Session& s, MailForm& f, SmtpSecurity security);
void Utilisateur_change(Session& s, MailForm& f, const std::string& user);
// First half of the send button: checks what can be checked without the network and
// gathers the send. Nothing (the reason shown, the window closed or left open as the
// reason wants) when the message cannot go.
std::optional<MailSendJob> Debut_envoi(Session& s, MailForm& f, LogView& view,
                                       MailWindowHost& host);
// The send itself; safe on a worker thread (touches neither session nor window).
MailSendResult run_mail_send(MailSender& sender, const MailSendJob& job,
                             SendProgress* progress) noexcept;
// Second half: tells the operator what came of it and closes the window once the log went;
// after a failure the window stays with the reason in f.Label_statut and its fields as they
// were, so that the operator corrects them and sends again; after a cancel it stays for
// another try, and after a login refused without encryption it stays with the reason in the
// interface language, so that an encrypted choice can be made.
void Fin_envoi(const Session& s, MailForm& f, LogView& view, MailWindowHost& host,
               const MailSendResult& result);
// The keyring's name for the login of the server of the start window.
std::string password_account(const Session& s, const MailForm& f);
// Before the window shows: a password kept in the keyring is filled in (and Memoriser set).
void Lit_mot_de_passe(const Session& s, MailForm& f, PasswordStore& store);
// After a send that reached the server: the password is kept when Memoriser is set, and
// removed from the keyring otherwise. Without a keyring the operator is told it was not kept.
void Garde_mot_de_passe(const Session& s, const MailForm& f, PasswordStore& store,
                        LogView& view);
// The whole send in one go, waiting for the network (Debut_envoi, run_mail_send, Fin_envoi).
void Button_envoiClick(Session& s, MailForm& f, LogView& view, MailWindowHost& host,
                       MailSender& sender);
// Opens the attached Cabrillo log in the desktop's viewer.
void Image1Click(const Session& s, FileOpener& opener);
// Closes the window, then writes the settings file (may throw IoError).
void BitBtn_annulerClick(Session& s, MailWindowHost& host);

// The port text of the start window as a number; throws MailError when it is none.
int smtp_port(const std::string& text);

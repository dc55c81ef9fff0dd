#pragma once
#include <string>
#include <vector>

#include "mail/committee_address.h"
#include "mail/mail_message.h"

class FileOpener;
class LogView;
class MailSender;
class MailWindowHost;
struct Session;

// The mail window's state: the texts its controls show and the message being built.
struct MailForm {
  std::string Panel_DE;              // sender
  std::string Edit_Ad_Destinataire;  // recipient, editable
  bool Label_erreur_visible = false;
  std::string Panel_CC;              // copy
  std::string Panel_objet;           // subject
  std::string Panel_PJ;              // attachment
  std::vector<std::string> Memo1;    // body, editable (edits do not reach the message)
  std::string Destinataire;
  // The address each preparation puts back as recipient.
  std::string Adresse_correcteur = kAdresse_correcteur;
  MailMessage message;
};

// Log window's mail button: true when the mail window may open; otherwise tells the
// operator to use an own mail program.
bool SpeedButton_infoMailClick(const Session& s, LogView& view);
// Activation of the mail window: writes the Cabrillo log again and rebuilds the message.
// An IoError of the export leaves it (with the clock running again).
void Prepare_mail(Session& s, MailForm& f, LogView& view, MailWindowHost& host);
// The recipient field's text changed (f.Edit_Ad_Destinataire holds the new text).
void Edit_Ad_DestinataireChange(MailForm& f);
// Sends the message through the server of the start window, then closes the window.
void Button_envoiClick(Session& s, MailForm& f, LogView& view, MailWindowHost& host,
                       MailSender& sender);
// Opens the attached Cabrillo log in the desktop's viewer.
void Image1Click(const Session& s, FileOpener& opener);
// Closes the window, then writes the settings file (may throw IoError).
void BitBtn_annulerClick(Session& s, MailWindowHost& host);

// The port text of the start window as a number; throws MailError when it is none.
int smtp_port(const std::string& text);

/*
 * Runs the mail window that sends the Cabrillo log to the contest committee.
 * SpeedButton_infoMailClick decides whether the window may open. Prepare_mail exports the log and
 * fills both the MailForm's displayed texts and its MailMessage, and Edit_Ad_DestinataireChange
 * keeps the recipient in step with the edited field. Button_envoiClick hands the message to
 * MailSender and then closes the window, while cancelling closes it and writes the settings.
 */
#include "mail/mail_form.h"

#include "config/settings.h"
#include "export/cabrillo.h"
#include "mail/address_check.h"
#include "mail/mail_window_host.h"
#include "model/log_view.h"
#include "model/session.h"
#include "model/short_date.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "platform/file_opener.h"
#include "platform/mail_sender.h"

namespace {

const char* const kDonneesIncompletes =
    "Les donn\xE9" "es fournies (EMail, SMTP, Port) ne permettent pas d'envoyer votre compte "
    "rendu\n\rUtilisez votre propre gestionaire d'emails";
const char* const kDestinataireInvalide =
    "    L'adresse du destinataire (le correcteur) ne semble pas valide,";
const char* const kExpediteurInvalide =
    "Vore adresse n'est pas valide \n\rEnvoyez votre fichier Cabrillo au correcteur avec "
    "votre propre gestionaire d'email";
const char* const kEnvoiReussi =
    "         Vos fichiers compte rendus ont \xE9t\xE9 envoy\xE9s au  correcteur";
const char* const kEnvoiEchoue = "         L'envoi n'a pas pu se faire           ";

}  // namespace

bool SpeedButton_infoMailClick(const Session& s, LogView& view) {
  const Station& st = s.station;
  // Opening needs a valid sender address plus non-empty server and port texts; the port's number
  // is checked only when sending.
  if (Adresse_valide(st.email_envoi) && !st.smtp.empty() && !st.port.empty()) return true;
  view.showInfo(kDonneesIncompletes);
  return false;
}

void Prepare_mail(Session& s, MailForm& f, LogView& view, MailWindowHost& host) {
  // Held for the whole function, so the pause covers the export and every way out of it.
  TimerPause pause(host);
  f.Label_erreur_visible = false;
  // The export comes first so that the attachment set below is the current log.
  Export_Cabrillo(s);
  f.Destinataire = f.Adresse_correcteur;

  const std::string& sender = s.station.email_envoi;
  // The reset drops everything from an earlier opening; the sender then goes into From, Reply-To
  // and Cc.
  f.message = MailMessage{};
  f.message.from = sender;
  f.Panel_DE = f.message.from;
  f.message.reply_to = {sender};

  f.Edit_Ad_Destinataire = f.Destinataire;
  Edit_Ad_DestinataireChange(f);
  // On an invalid recipient the message keeps no To or Cc, and the error label set by the change
  // handler stays visible.
  if (!Adresse_valide(f.Destinataire)) {
    view.stateChanged();
    view.showInfo(kDestinataireInvalide);
    return;
  }
  f.message.to = {f.Destinataire};
  f.message.cc.push_back(sender);
  f.Panel_CC = sender;

  const LocalTime now = s.clock->now();
  // decalage_utc_minutes is what is added to local time to get UTC.
  f.message.date = MailDate{now, -s.station.decalage_utc_minutes};

  const std::string& cabrillo = s.files.Chemin_cabrillo;
  // The attachment is set only when the file exists, but the panel names the file in either case.
  if (text_file::exists(cabrillo)) f.message.attachment = cabrillo;
  f.Panel_PJ = "        " + text::from_utf8(file_name_part(cabrillo));

  f.message.subject = "KOVA 160z  " + s.station.indicatif;
  f.Panel_objet = f.message.subject;

  f.Memo1 = {" Fichiers compte rendu du concours KOVA 160D    ", format_short_date(now.date),
             "73 de " + s.station.indicatif};
  f.message.body = f.Memo1;
  view.stateChanged();
}

void Edit_Ad_DestinataireChange(MailForm& f) {
  f.Destinataire = f.Edit_Ad_Destinataire;
  // An invalid text only shows the error label, and message.to keeps the last valid recipient.
  if (Adresse_valide(f.Destinataire)) {
    f.Label_erreur_visible = false;
    f.message.to = {f.Destinataire};
  } else {
    f.Label_erreur_visible = true;
  }
}

int smtp_port(const std::string& text) {
  const auto port = text::parse_int(text);
  if (!port || *port < 1 || *port > 65535)
    throw MailError("Port SMTP invalide : \"" + text + "\" n'est pas un num\xE9ro de port");
  return static_cast<int>(*port);
}

void Button_envoiClick(Session& s, MailForm& f, LogView& view, MailWindowHost& host,
                       MailSender& sender) {
  if (!Adresse_valide(s.station.email_envoi)) {
    view.showInfo(kExpediteurInvalide);
    return;
  }
  {
    TimerPause pause(host);
    BusyCursor busy(view);
    try {
      // Only the host and port come from the start window, so security and login stay at
      // SmtpServer's defaults: none, and no user. A bad port text raises a MailError that the
      // catch below reports.
      const SmtpServer server{text::trim(s.start.Edit_smtp), smtp_port(s.start.Edit_port)};
      sender.send(server, f.message);
      view.showInfo(kEnvoiReussi);
    } catch (const std::exception& e) {
      view.showError(e.what());
      view.showInfo(kEnvoiEchoue);
    }
  }
  // Reached after both success and failure, once the busy cursor and the timer pause of the block
  // above have ended.
  host.closeMailWindow();
}

void Image1Click(const Session& s, FileOpener& opener) {
  if (!s.files.Chemin_cabrillo.empty()) opener.openFile(s.files.Chemin_cabrillo);
}

void BitBtn_annulerClick(Session& s, MailWindowHost& host) {
  host.closeMailWindow();
  // The settings are written after closing, so an IoError from writing comes with the window
  // already closed.
  Ecrit_config(s);
}

/*
 * Prepares and sends the Cabrillo export by mail. Prepare_mail exports the log and fills the form
 * and message. Debut_envoi turns the form into a send job. run_mail_send sends it and turns every
 * exception into an outcome. Fin_envoi shows that outcome, closing the window only when the log
 * was sent or its delivery is unconfirmed. The job holds its own server, message and texts, so
 * run_mail_send reads no session.
 */
#include "shell/mail_window_logic.h"

#include "config/settings.h"
#include "export/cabrillo.h"
#include "export/contact_moment.h"
#include "export/export_commands.h"
#include "mail/address_check.h"
#include "shell/mail_window_host.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/short_date.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "ports/file_opener.h"
#include "ports/password_store.h"

namespace {

// The station's name as the sender's display name.
std::string sender_name(const Station& st) {
  std::string name = text::trim(st.prenom);
  const std::string nom = text::trim(st.nom);
  // A space goes in only when both parts are non-empty: "Ann" and "" give "Ann".
  if (!name.empty() && !nom.empty()) name += ' ';
  return name + nom;
}

}  // namespace

bool SpeedButton_infoMailClick(Session& s, LogView& view) {
  const Station& st = s.station;
  // Only the presence of server and port is checked here. The port's range is checked by smtp_port
  // when sending.
  if (!Adresse_valide(st.email_envoi) || st.smtp.empty() || st.port.empty()) {
    view.showInfo(s.textes.text(Txt::MsgMailNoServer));
    return false;
  }
  // The mailed log leaves out the contacts it cannot date, as the exports do: asked first.
  return confirm_undated(s, view, undated_rows(s));
}

void Prepare_mail(Session& s, MailForm& f, LogView& view, MailWindowHost& host) {
  // The timer stays stopped through the whole preparation and restarts on any exit, including the
  // early return for a bad recipient.
  TimerPause pause(host);
  f.Label_erreur_visible = false;
  f.Label_statut.clear();
  Export_Cabrillo(s);
  // The recipient starts as Adresse_correcteur, and Edit_Ad_DestinataireChange then checks it
  // exactly as it checks a typed address.
  f.Destinataire = f.Adresse_correcteur;

  const std::string& sender = s.station.email_envoi;
  f.message = MailMessage{};
  f.message.from = sender;
  f.message.from_name = sender_name(s.station);
  f.message.message_id = new_message_id(sender);
  f.Panel_DE = f.message.from;
  const auto port = text::parse_int(s.start.Edit_port);
  // A port that does not parse passes 0 to security_from_name.
  f.Securite = security_from_name(s.start.Smtp_securite, port ? static_cast<int>(*port) : 0);
  f.Utilisateur = s.start.Smtp_utilisateur.empty() ? sender : s.start.Smtp_utilisateur;
  f.message.reply_to = {sender};

  f.Edit_Ad_Destinataire = f.Destinataire;
  Edit_Ad_DestinataireChange(f);
  if (!Adresse_valide(f.Destinataire)) {
    view.stateChanged();
    view.showInfo(s.textes.text(Txt::MsgMailBadRecipient));
    return;
  }
  f.message.to = {f.Destinataire};
  f.message.cc.push_back(sender);
  f.Panel_CC = sender;

  const LocalTime now = s.clock->now();
  // decalage_utc_minutes is what is added to local time to get UTC.
  f.message.date = MailDate{now, -s.station.decalage_utc_minutes};

  const std::string& cabrillo = s.files.Chemin_cabrillo;
  // The attachment is set only when the export exists, yet the panel shows the name either way.
  if (text_file::exists(cabrillo)) f.message.attachment = cabrillo;
  f.Panel_PJ = "        " + text::shown_name(file_name_part(cabrillo));

  f.message.subject = "KOVA 160z  " + s.station.indicatif;
  f.Panel_objet = f.message.subject;

  f.Memo1 = {" " + s.textes.text(Txt::MailBodyText) + "    ", format_short_date(now.date),
             "73 de " + s.station.indicatif};
  f.message.body = f.Memo1;
  view.stateChanged();
}

void Edit_Ad_DestinataireChange(MailForm& f) {
  f.Destinataire = f.Edit_Ad_Destinataire;
  if (Adresse_valide(f.Destinataire)) {
    f.Label_erreur_visible = false;
    f.message.to = {f.Destinataire};
  } else {
    f.Label_erreur_visible = true;
  }
}

int smtp_port(const std::string& text) {
  const auto port = text::parse_int(text);
  // A non-number or a port outside 1 to 65535 throws MailError, which Debut_envoi turns into a
  // Failed outcome.
  if (!port || *port < 1 || *port > 65535)
    throw MailError(Txt::MsgMailBadPort, {text});
  return static_cast<int>(*port);
}

void Securite_change(Session& s, MailForm& f, SmtpSecurity security) {
  f.Securite = security;
  s.start.Smtp_securite = security_name(security);
}

void Utilisateur_change(Session& s, MailForm& f, const std::string& user) {
  f.Utilisateur = user;
  // The address is the default: a name equal to it is not kept apart.
  s.start.Smtp_utilisateur = text::trim(user) == s.station.email_envoi ? "" : text::trim(user);
}

std::optional<MailSendJob> Debut_envoi(Session& s, MailForm& f, LogView& view,
                                       MailWindowHost& host) {
  if (!Adresse_valide(s.station.email_envoi)) {
    view.showInfo(s.textes.text(Txt::MsgMailBadSender));
    return std::nullopt;
  }
  try {
    MailSendJob job;
    job.server.host = text::trim(s.start.Edit_smtp);
    job.server.port = smtp_port(s.start.Edit_port);
    job.server.security = f.Securite;
    // With no password, no login is attempted: the user and password stay empty.
    if (!f.Mot_de_passe.empty()) {
      const std::string user = text::trim(f.Utilisateur);
      job.server.user = user.empty() ? s.station.email_envoi : user;
      job.server.password = f.Mot_de_passe;
    }
    job.message = f.message;
    job.texts = s.textes;
    // Called only for its check, with its result discarded. A MailError here ends in Failed
    // through Fin_envoi.
    mail_header_lines(job.message);  // an address no server takes is refused here
    return job;
  } catch (const MailError& e) {
    Fin_envoi(s, f, view, host, {SendOutcome::Failed, e.text(s.textes)});
    return std::nullopt;
  }
}

MailSendResult run_mail_send(MailSender& sender, const MailSendJob& job,
                             SendProgress* progress) noexcept {
  // Never throws. The handlers are tried in order, so the first one that matches decides the
  // outcome, and a non-standard exception gets the generic failure text.
  try {
    sender.send(job.server, job.message, progress);
    return {SendOutcome::Sent, {}};
  } catch (const MailLoginInClear& e) {
    return {SendOutcome::LoginInClear, e.text(job.texts)};
  } catch (const MailCancelled& e) {
    return {SendOutcome::Cancelled, e.text(job.texts)};
  } catch (const MailUnconfirmed& e) {
    return {SendOutcome::Unconfirmed, e.text(job.texts)};
  } catch (const MailError& e) {
    return {SendOutcome::Failed, e.text(job.texts)};
  } catch (const std::exception& e) {
    return {SendOutcome::Failed, e.what()};
  } catch (...) {
    return {SendOutcome::Failed, job.texts.text(Txt::MsgMailFailed)};
  }
}

void Fin_envoi(const Session& s, MailForm& f, LogView& view, MailWindowHost& host,
               const MailSendResult& result) {
  const LanguageTexts& textes = s.textes;
  f.Label_statut.clear();
  switch (result.outcome) {
    case SendOutcome::Sent:
      view.showInfo(textes.text(Txt::MsgMailSent));
      break;
    case SendOutcome::Failed: {
      std::string reason = text::trim(result.reason);
      while (!reason.empty() && reason.back() == '.') reason.pop_back();
      f.Label_statut = textes.text(Txt::MsgMailFailedBecause, {reason});
      view.stateChanged();
      view.showError(result.reason);
      view.showInfo(textes.text(Txt::MsgMailFailed));
      // Failed, Cancelled and LoginInClear return before closeMailWindow, leaving the form open to
      // try again.
      return;
    }
    case SendOutcome::Unconfirmed:
      // Not a failure: sending again could deliver the log twice.
      view.showInfo(result.reason);
      break;
    case SendOutcome::Cancelled:
      view.showInfo(textes.text(Txt::MsgMailCancelled));
      return;
    case SendOutcome::LoginInClear:
      // Falls back to the sender's reason when the language has no text of its own.
      view.showError(textes.Msg_mot_de_passe_en_clair.empty() ? result.reason
                                                              : textes.Msg_mot_de_passe_en_clair);
      return;
  }
  host.closeMailWindow();
}

void Button_envoiClick(Session& s, MailForm& f, LogView& view, MailWindowHost& host,
                       MailSender& sender) {
  const std::optional<MailSendJob> job = Debut_envoi(s, f, view, host);
  if (job) Fin_envoi(s, f, view, host, run_mail_send(sender, *job, nullptr));
}

std::string password_account(const Session& s, const MailForm& f) {
  const std::string user = text::trim(f.Utilisateur);
  return (user.empty() ? s.station.email_envoi : user) + "@" + text::trim(s.start.Edit_smtp) +
         ":" + text::trim(s.start.Edit_port);
}

void Lit_mot_de_passe(const Session& s, MailForm& f, PasswordStore& store) {
  // A password already typed in the form is kept. Memoriser is ticked only when a stored password
  // was found.
  if (!f.Mot_de_passe.empty()) return;
  f.Mot_de_passe = store.read(password_account(s, f));
  f.Memoriser = !f.Mot_de_passe.empty();
}

void Garde_mot_de_passe(const Session& s, const MailForm& f, PasswordStore& store,
                        LogView& view) {
  const std::string account = password_account(s, f);
  // When Memoriser is off or the password is empty, the stored entry is removed.
  if (!f.Memoriser || f.Mot_de_passe.empty()) {
    store.forget(account);
    return;
  }
  std::string reason;
  if (!store.write(account, f.Mot_de_passe, reason))
    view.showInfo(s.textes.text(Txt::MsgMailNotRemembered, {reason}));
}

void Image1Click(const Session& s, FileOpener& opener) {
  if (!s.files.Chemin_cabrillo.empty()) opener.openFile(s.files.Chemin_cabrillo);
}

void BitBtn_annulerClick(Session& s, MailWindowHost& host) {
  host.closeMailWindow();
  // Cancelling still writes the settings, keeping any security or user changes made in the form.
  Ecrit_config(s);
}

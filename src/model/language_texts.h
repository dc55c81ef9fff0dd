#pragma once
// The texts of the interface language: what a language file gives, with the French texts
// that stand where it lacks a key.
#include <map>
#include <string>
#include <vector>

#include "model/io_error.h"
#include "model/program_texts.h"

// The French texts of the export's messages, kept when a language file lacks their keys.
inline constexpr const char* kMsgQsoSansDate = "Ces QSO n'ont pas de date ou d'heure lisible :";
inline constexpr const char* kMsgExportSansEux =
    "OK : les fichiers sont \xE9" "crits sans eux. Annuler : vous pouvez d'abord les corriger.";
inline constexpr const char* kMsgQsoAbsents =
    "QSO sans date ou heure lisible : absents des fichiers TXT, ADI et LOG";

// The French texts of the update's and the loaded club's messages.
inline constexpr const char* kMsgMajPasClubs = "ce n'est pas une liste de clubs, ligne refus\xE9" "e :";
inline constexpr const char* kMsgMajPasIndicatifs =
    "ce n'est pas une liste d'indicatifs, ligne refus\xE9" "e :";
inline constexpr const char* kMsgMajListeCourte =
    "liste bien plus courte que celle en place, entr\xE9" "es :";
inline constexpr const char* kMsgClubAbsent =
    "Le club de la station n'est pas dans la liste des clubs, il est gard\xE9 tel quel :";

// Why a login is never sent over a connection without encryption, naming the encrypted
// choices as the mail window does: the French text, which a language file translates
// (section TEXTES, key Msg_mot_de_passe_en_clair).
inline constexpr const char* kLoginInClear =
    "Le mot de passe n'est jamais envoy\xE9 sans chiffrement : avec la s\xE9" "curit\xE9 "
    "\xAB Aucune (port 25) \xBB, il passerait en clair sur le r\xE9seau. Choisissez "
    "\xAB STARTTLS (port 587) \xBB ou \xAB TLS (port 465) \xBB, ou videz le mot de passe pour "
    "un serveur qui accepte les messages sans identification. Rien n'a \xE9t\xE9 envoy\xE9.";

// The language file's texts: control properties by key, and the messages of section TEXTES.
struct LanguageTexts {
  // The code page the texts are written in (see model/code_page.h): Windows-1252 but for a
  // language whose letters it cannot hold.
  int code_page = 1252;
  std::map<std::string, std::string> Form2;  // key -> text, e.g. "Titre.Caption"
  std::map<std::string, std::string> Form1;
  std::string Form_mail_caption = "ENVOI CR";
  std::string Msg_differe, Msg_Reel, Msg_nom_fichier, Msg_cree, Msg_suppression;
  std::string Drive1, Drive2, Drive3, Drive4;
  // Messages with a French text of their own, kept when a language file lacks their key.
  // The export's question about contacts it cannot date, then the QSO numbers:
  std::string Msg_qso_sans_date = kMsgQsoSansDate;
  std::string Msg_export_sans_eux = kMsgExportSansEux;
  // After a number, in the export's message:
  std::string Msg_qso_absents = kMsgQsoAbsents;
  // Why the mail window sends no password without encryption (empty until a language is
  // applied: the sender's own French text is shown then).
  std::string Msg_mot_de_passe_en_clair;
  // Why a downloaded list was refused; the update report adds the line or the counts.
  std::string Msg_maj_pas_clubs = kMsgMajPasClubs;
  std::string Msg_maj_pas_indicatifs = kMsgMajPasIndicatifs;
  std::string Msg_maj_liste_courte = kMsgMajListeCourte;
  // A loaded work file names a club missing from the club list; the club follows.
  std::string Msg_club_absent = kMsgClubAbsent;
  // The texts of kProgramTexts, by Txt (empty until a language file is applied).
  std::vector<std::string> program;
  // By Txt: true where the file lacked the key and the French text (Windows-1252) stands.
  std::vector<bool> program_default;

  // A text of kProgramTexts in the interface language (French until a language file is
  // applied), its "%1", "%2"... filled in with the values.
  std::string text(Txt which, const std::vector<std::string>& values = {}) const;
  // The same for a text worded later; the empty text for none.
  std::string text(const KeyedText& keyed) const;
  // The text of a file layer's error.
  std::string text(const IoError& error) const;
};

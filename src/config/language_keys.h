#pragma once
#include <array>
#include <string>
#include <string_view>

#include "session/session.h"

// The keys of a language file, in the order they are applied, with the French text each
// control carries before any language file is applied (empty where the control has none).
// The key texts are spelled as the language files spell them; the files are read without
// regard to case, and LanguageTexts keeps them under these exact spellings.
struct LanguageKey {
  std::string_view key;
  std::string_view builtin;
};

// A message of section TEXTES, the field of LanguageTexts it fills, and its text when the
// language file lacks the key.
struct MessageKey {
  std::string_view key;
  std::string LanguageTexts::*field;
  std::string_view missing = "?";
};

inline constexpr std::string_view kForm2Section = "Form2";
inline constexpr std::string_view kForm1Section = "Form1";
inline constexpr std::string_view kFormMailSection = "Form_mail";
inline constexpr std::string_view kTextesSection = "TEXTES";

// Texts that are not "?" when their key is missing.
inline constexpr std::string_view kLabel5Key = "Label5.Caption";
// The key of section Form1 that the log window's mode indicator shows after each load.
inline constexpr std::string_view kModeIndicatorKey = "label3.Caption";
inline constexpr std::string_view kFormMailKey = "Form_mail.caption";

// Start window.
inline constexpr std::array<LanguageKey, 38> kForm2Keys{{
    {"Titre.Caption", "CONCOURS KOVA 160z"},
    {"Label_call_op.caption", "Op\xE9rateur"},
    {"Label_nom.caption", "Nom"},
    {"Label_prenom.Caption", "Pr\xE9nom"},
    {"Label_nr_club.Caption", "Club n\xB0"},
    {"Label_rue.Caption", "Rue"},
    {"Label_ville.Caption", "Ville"},
    {"Label_zip.Caption", "Code postal"},
    {"Label_pays.Caption", "Pays"},
    {"Label_nouveaufichier.Caption", "Nouveau Fichier"},
    {"SpeedButton_fichier_charger.Hint", "Charger une fichier existant"},
    {"SpeedButton_fichier_charger.Caption", "Charger"},
    {"Label_call.Caption", "Call (ex: F6xxx/P/M...)"},
    {"LabelDXCC.Caption", "DXCC"},
    {"Label_UTC.Caption", "D\xE9" "calage UTC "},
    {"Label_club.Caption", "Club"},
    {"Label2.Caption", "Fichier Existant"},
    {"Label_classe.Caption", "Cat\xE9gorie"},
    {"Label5.Caption", "s\xE9" "curit\xE9 sur"},
    {"Label3.Caption", "Sauvegarde"},
    {"PAnel2.Caption", "Caract\xE9ristiques de la station"},
    {"Nom.Hint", "Votre nom"},
    {"nr_club.Hint", "N\xB0 de club (0 si <Non Membre>)"},
    {"rue.Hint", "Adresse 1"},
    {"Ville.Hint", "Adresse 2"},
    {"Zip.Hint", "Zip"},
    {"Pays.Hint", "Votre pays"},
    {"Call.Hint", "Indicatif de la station"},
    {"Panel_info.caption",
     "Vous devez remplir tous les champs, cr\xE9" "er un fichier de travail, ou charger un "
     "fichier  existant"},
    {"ComboBox_DXCC.Hint", "DXCC \xE0 modifier si celui propos\xE9 est faux"},
    {"BitBtn_Exit.Hint", "Fin du programme"},
    {"BitBtn_Exit.Caption", "Annuler"},
    {"Edit_UTC.Hint", ""},
    {"Club.Hint", "Club de la station"},
    {"BitBtn_creer.Hint", "Cr\xE9" "ation d'un nouveau fichier / r\xE9pertoire"},
    {"BitBtn_creer.Caption", "Cr\xE9" "er"},
    {"Classe.Hint", "Classe puissance"},
    {"Prenom.Hint", "Votre pr\xE9nom"},
}};

// Log window.
inline constexpr std::array<LanguageKey, 23> kForm1Keys{{
    {"label3.Caption", "Saisie en temps r\xE9" "el"},
    {"OpenBtn.hint", "Ouvrir|"},
    {"SaveBtn.hint", "Enregistrer|"},
    {"Calcul.hint", "Calcul points/multis"},
    {"Retour.hint", "Retour Station"},
    {"EcrireLog.hint", "Ecrire le Compte rendu"},
    {"Mode_direct.hint", "Saisie en temps r\xE9" "el"},
    {"Mode_differe.hint", "Saisie en temps diff\xE9r\xE9"},
    {"Aide1.hint", "Aide"},
    {"Supprimer.hint", "Retirer un QSO"},
    {"Inserer.hint", "Ins\xE9rer un QSO"},
    {"SpeedButton_infoMail.hint", "Envoi du CR par Mail"},
    {"SpeedButton_fontup.hint", ""},
    {"SpeedButton_Fontdwn.hint", ""},
    {"Label1.Caption", "Clubs           "},
    {"Fichiers1.Caption", "&Fichier"},
    {"RetourAccueil1.Caption", "Retour Accueil"},
    {"Ouvrir1.Caption", "&Ouvrir..."},
    {"Enregistrer1.Caption", "&Enregistrer"},
    {"Enregistrersous1.Caption", "Enregistrer &sous..."},
    {"Quitter1.Caption", "&Quitter"},
    {"Info1.Caption", "&Aide"},
    {"Utilisation1.Caption", "Guide d'utilisation"},
}};

// Mail window: its title.
inline constexpr std::array<LanguageKey, 1> kFormMailKeys{{{kFormMailKey, "ENVOI CR"}}};

// Messages shown by the program; a missing key gives its `missing` text.
inline constexpr std::array<MessageKey, 17> kTextesKeys{{
    {"Msg_differe", &LanguageTexts::Msg_differe},
    {"Msg_Reel", &LanguageTexts::Msg_Reel},
    {"Msg_nom_fichier", &LanguageTexts::Msg_nom_fichier},
    {"Msg_cree", &LanguageTexts::Msg_cree},
    {"Msg_suppression", &LanguageTexts::Msg_suppression},
    {"Drive1", &LanguageTexts::Drive1},
    {"Drive2", &LanguageTexts::Drive2},
    {"Drive3", &LanguageTexts::Drive3},
    {"Drive4", &LanguageTexts::Drive4},
    {"Msg_qso_sans_date", &LanguageTexts::Msg_qso_sans_date, kMsgQsoSansDate},
    {"Msg_export_sans_eux", &LanguageTexts::Msg_export_sans_eux, kMsgExportSansEux},
    {"Msg_qso_absents", &LanguageTexts::Msg_qso_absents, kMsgQsoAbsents},
    {"Msg_mot_de_passe_en_clair", &LanguageTexts::Msg_mot_de_passe_en_clair, kLoginInClear},
    {"Msg_maj_pas_clubs", &LanguageTexts::Msg_maj_pas_clubs, kMsgMajPasClubs},
    {"Msg_maj_pas_indicatifs", &LanguageTexts::Msg_maj_pas_indicatifs, kMsgMajPasIndicatifs},
    {"Msg_maj_liste_courte", &LanguageTexts::Msg_maj_liste_courte, kMsgMajListeCourte},
    {"Msg_club_absent", &LanguageTexts::Msg_club_absent, kMsgClubAbsent},
}};

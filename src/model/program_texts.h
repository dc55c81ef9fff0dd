/*
 * Holds the program's catalogue of texts. The Txt enum names each text, and kProgramTexts gives
 * its language-file section, key and French fallback. program_text finds a row by using the enum
 * value as the index. The static_assert checks at compile time that row i carries id i, so the
 * enum and the table can only change together. KeyedText carries a Txt with its values through
 * layers that do not know the interface language, and fill_in substitutes those values for %1 to
 * %9 once a window has the worded text.
 */
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The program's texts beyond the captions of the start and log windows: the controls of
// the other windows, menu items, dialog titles and messages. Each is a key of a language
// file with its French text, which stands when the file lacks the key. A window applies
// the keys of its section that name a control and a property ("Button_envoi.Caption",
// "Image1.Hint"); the others are messages, in which "%1", "%2"... stand for names and
// numbers.
//
// A new text is one line of this enum, one of the table below, and one key in each of the
// five language files. A file writes a line break of a message as \n (and \r).
enum class Txt : std::size_t {
  // Start window.
  StartTitle,
  // Values count up from 0 in the order written, so StartTitle is 0 and StartDate 1. Each value is
  // the index of its row in kProgramTexts. Inserting a name anywhere shifts every later one and
  // needs a row at the same place in the table.
  StartDate,
  // Log window.
  LogImportHistory,
  // The log window's rows use section Form1; their keys name a menu item and its Caption property.
  LogExportAll,
  LogExportMenu,
  LogRadioMenu,
  LogRadioSettings,
  LogFontSmaller,
  LogSounds,
  // Mail window.
  MailFrom,
  // The mail window's rows use section Form_mail; most name the Caption of a label, button or
  // check box of that form.
  MailTo,
  MailSubject,
  MailAttachment,
  MailBody,
  MailSecurity,
  MailLogin,
  MailRemember,
  MailSend,
  MailStop,
  MailCancel,
  // The two hints set a control's Hint property instead of its Caption, still through the
  // Control.Property form of the key.
  MailToHint,
  MailAttachmentHint,
  MailBadAddress,
  // Its key Securite_aucune has no dot, so although it sits in section Form_mail it names no
  // control and is read as a plain text rather than applied to a property.
  MailSecurityNone,
  // Radio and CW dialog.
  RadioTitle,
  // The radio dialog's rows all use section Form_radio, for both the radio group and the keyer
  // group of the one dialog.
  RadioGroup,
  RadioReadFrequency,
  RadioHost,
  KeyerGroup,
  KeyerOn,
  // RadioHost and KeyerHost share the same French text but keep separate keys, so a language file
  // can word them differently.
  KeyerHost,
  KeyerSpeed,
  KeyerEnterSends,
  KeyerMessages,
  // The $MYCALL, $CALL and similar names in this caption are literal text for the user. fill_in
  // only replaces a percent sign followed by a digit, so they pass through it unchanged.
  KeyerPlaceholders,
  // About box.
  AboutTitle,
  // Dialog titles and the work files' filter.
  TitleNewFile,
  // From here on most rows sit in kMessagesSection, whose keys have no dot and are looked up as
  // texts by name.
  TitleLoadFile,
  TitleOpenFile,
  TitleImportHistory,
  FilterWorkFile,
  // Start window messages.
  MsgFileToChoose,
  MsgFile,
  MsgFileNotFound,
  MsgEmailWithoutSmtp,
  MsgUpdateRunning,
  MsgUpdateDone,
  // MsgUpdateDone and MsgUpdateFailed each take one value, %1, the thing updated.
  MsgUpdateFailed,
  MsgDownloadFailed,
  // layout_description fills this with one value, the shown program folder. It fills
  // MsgInstalledLayout with two: the user's data folder as %1 and the work files' folder as %2.
  MsgPortableLayout,
  MsgInstalledLayout,
  // Log window messages.
  MsgHistoryRead,
  MsgHistoryFilled,
  MsgNotWorkFiles,
  MsgAidFileEmpty,
  // The three aid-file messages each take the file as %1 and end with the same refusal to use it.
  MsgAidFileTooLarge,
  MsgAidFileNoCall,
  MsgExportFiles,
  MsgExportFolder,
  // Mail messages and send errors.
  MsgMailNoServer,
  MsgMailBadRecipient,
  MsgMailBadSender,
  MsgMailSent,
  MsgMailFailed,
  MsgMailCancelled,
  MsgMailNotRemembered,
  MsgMailBadPort,
  MsgMailBadServerName,
  MsgMailNoServerName,
  MsgMailNoLibrary,
  MsgMailNoRecipient,
  MsgMailServerSaid,
  MsgMailUnconfirmed,
  // From MsgMailUnconfirmed to MsgMailRefused each text puts the server as %1; some add a second
  // value as %2 inside parentheses.
  MsgMailTimeOut,
  MsgMailLoginRefused,
  MsgMailNoEncryption,
  MsgMailCertificate,
  MsgMailCannotConnect,
  MsgMailRefused,
  // Its only value, %1, is the address refused.
  MsgMailAccentedAddress,
  // Entry checks, loading and saving.
  MsgDayOneOrTwo,
  MsgDayBeforePrevious,
  MsgTimeInvalid,
  MsgTimeBeforePrevious,
  MsgDxccNotFound,
  MsgOldFileVersion,
  MsgListNotFound,
  MsgCountryFileNotFound,
  MsgCannotWrite,
  MsgDownloadTooLarge,
  MsgDownloadBinary,
  MsgDownloadWebPage,
  // A typed letter the work file's code page lacks.
  MsgNearestLetter,
  MsgLetterRefused,
  // The log window's status line and the grid's column headings.
  StatusLine,
  RadioNotConnected,
  // The grid's headings have a section of their own, Grille, with one key per column in the order
  // the columns are listed here.
  GridDay,
  GridTime,
  GridQsoNr,
  GridCall,
  GridRst,
  GridName,
  GridClub,
  GridClubNr,
  GridPoints,
  GridMultiplier,
  // Radio settings refused.
  MsgRadioNoHost,
  // The two port messages hold the range 1 to 65535 in their text itself; only the refused port is
  // a value, %1.
  MsgRadioBadPort,
  MsgKeyerNoHost,
  MsgKeyerBadPort,
  // MsgKeyerBadSpeed takes three values: %1 is the speed refused, and %2 and %3 are the ends of
  // the allowed range.
  MsgKeyerBadSpeed,
  // The radio's and the keyer's connection faults.
  MsgRadioFault,
  MsgKeyerFault,
  MsgLinkUnknownHost,
  MsgLinkNotAnAddress,
  MsgLinkNoAnswer,
  MsgLinkRefused,
  MsgLinkFailed,
  MsgLinkUnreadable,
  MsgKeyerClosed,
  // The mail window's texts and the rarer send errors.
  MsgMailNoMemory,
  MsgMailNoClient,
  MsgMailClientSetting,
  MsgMailLineBreak,
  MailBodyText,
  MsgMailFailedBecause,
  // The welcome back and the help window.
  MsgLastFileGone,
  MsgLastFileReady,
  HelpTitle,
  MsgHelpMissing,
  // The file layer's errors.
  MsgIoCannotOpen,
  // MsgIoCannotOpen to MsgIoCannotCreateFolder share one shape: %1 is an error number, %2 a name
  // and %3 the error's message.
  MsgIoCannotRead,
  MsgIoCannotCreate,
  MsgIoCannotWrite,
  MsgIoCannotOpenFolder,
  // cannot_create_text in program_layout.cpp fills this with the error code's value, the folder's
  // shown name and the code's message. E.g. values {"13", "/home/u/KOVA160", message} put 13 after
  // the opening words and the folder before the parenthesised message.
  MsgIoCannotCreateFolder,
  MsgIoTooLarge,
  MsgIoLineBreak,
  MsgIoEndOfFile,
  MsgIoNotInteger,
  MsgIoTableSize,
  MsgIoIniText,
  // The live rate and the statistics window.
  StatsRateLine,
  // StatsRateLineDeferred uses %3 before %1 and %2. fill_in replaces by number, not by position,
  // so both rate lines take the same three values in the same order.
  StatsRateLineDeferred,
  StatsTitle,
  StatsContacts,
  StatsDupes,
  StatsPoints,
  StatsNewMultipliers,
  StatsMultipliers,
  StatsScore,
  StatsBest10,
  StatsBest60,
  StatsDay,
  StatsUtcHour,
  StatsDayTotal,
  StatsSavePicture,
  StatsClose,
  StatsPictureSaved,
  StatsPictureFailed,
  StatsContactsPer10,
  StatsSaveLogFirst,
  StatsHoursTable,  // the hours table's name for a screen reader
  StatsOutsideDays,  // contacts dated outside the contest days, not drawn
  // A downloaded list refused.
  MsgUpdateEmptyList,
  // The log import: why a file is refused, what was left out, its command and dialogs.
  ImportNotALog,
  // The refusals from ImportNotALog to ImportTooManyRecords each take the line number as %1.
  // ImportNoContact, ImportUnreadable and ImportUtf16 take no value.
  ImportBinaryData,
  ImportBadTag,
  ImportLengthPastEnd,
  ImportTruncatedRecord,
  ImportTruncatedLog,
  ImportTooManyRecords,
  ImportNoContact,
  ImportUnreadable,
  ImportUtf16,
  ImportExists,
  // ImportSummary takes three counts: imported as %1, left out as %2 and duplicates as %3.
  ImportSummary,
  ImportLeftOutTitle,
  // These five are short reasons with no value of their own.
  ImportNoCall,
  ImportBadDate,
  ImportBadTime,
  ImportOtherBandOrMode,
  ImportOutsideDays,
  ImportLine,
  ImportCommand,
  ImportChooseLog,
  ImportChooseNewFile,
  // Count must stay last. Its value is the number of texts (kTxtCount), it has no row in the
  // table, and KeyedText uses it to mean "no text".
  Count
};

// The table's size. Extra rows fail to compile. Missing ones are value-initialised with id 0,
// which the order check below then refuses.
inline constexpr std::size_t kTxtCount = static_cast<std::size_t>(Txt::Count);

// One row of the catalogue; its three views point at string literals, which last for the whole
// run.
struct ProgramText {
  Txt id;
  // The language file's section to look in: a form name, Grille, or kMessagesSection.
  std::string_view section;
  // The key within that section; a dot separates a control from its property.
  std::string_view key;
  // Used when the language file lacks the key. Letters beyond ASCII are hex escapes, and the
  // literal is closed after one when a hex digit follows, as in "\xE9" "er". Without the split,
  // \xE9e would be read as a single longer escape.
  std::string_view french;
};

// The section shared by the message texts, dialog titles and other texts not tied to a window's
// control.
inline constexpr std::string_view kMessagesSection = "TEXTES";

// The outer braces initialise the std::array and the inner ones the plain array inside it. Each
// row must stand at the index of its id. Adjacent literals are joined, so a long text may span
// several source lines.
inline constexpr std::array<ProgramText, kTxtCount> kProgramTexts{{
    {Txt::StartTitle, "Form2", "Form2.Caption", "Concours KOVA-160z"},
    {Txt::StartDate, "Form2", "Label_date.Caption", "Date"},

    {Txt::LogImportHistory, "Form1", "ImporterHistorique1.Caption", "&Importer un historique..."},
    {Txt::LogExportAll, "Form1", "ExportADIF1.Caption", "E&xport ADIF, CABRILLO et TXT"},
    {Txt::LogExportMenu, "Form1", "Export1.Caption", "E&xport"},
    {Txt::LogRadioMenu, "Form1", "MenuRadio.Caption", "&Radio"},
    {Txt::LogRadioSettings, "Form1", "RadioCW.Caption", "Radio et CW..."},
    {Txt::LogFontSmaller, "Form1", "FontSmaller.Caption", "Caract\xE8res de la grille plus petits"},
    {Txt::LogSounds, "Form1", "Sons.Caption", "Sons pour un doublon et un club inconnu"},

    {Txt::MailFrom, "Form_mail", "Label_de.Caption", "De"},
    {Txt::MailTo, "Form_mail", "Label_a.Caption", "A"},
    {Txt::MailSubject, "Form_mail", "Label_objet.Caption", "Objet"},
    {Txt::MailAttachment, "Form_mail", "Label_pj.Caption", "Pi\xE8" "ce jointe"},
    {Txt::MailBody, "Form_mail", "Label_message.Caption", "Message"},
    {Txt::MailSecurity, "Form_mail", "Label_securite.Caption", "S\xE9" "curit\xE9"},
    {Txt::MailLogin, "Form_mail", "Label_identifiant.Caption", "Identifiant / mot de passe"},
    {Txt::MailRemember, "Form_mail", "CheckBox_memoriser.Caption",
     "M\xE9moriser dans le trousseau du bureau"},
    {Txt::MailSend, "Form_mail", "Button_envoi.Caption", "Envoi de l'email"},
    {Txt::MailStop, "Form_mail", "Button_stop.Caption", "Interrompre"},
    {Txt::MailCancel, "Form_mail", "BitBtn_annuler.Caption", "Annuler"},
    {Txt::MailToHint, "Form_mail", "Edit_Ad_Destinataire.Hint", "Champ modifiable"},
    {Txt::MailAttachmentHint, "Form_mail", "Image1.Hint", "Voir la pi\xE8" "ce jointe"},
    {Txt::MailBadAddress, "Form_mail", "Label_erreur.Caption", "Adresse invalide"},
    {Txt::MailSecurityNone, "Form_mail", "Securite_aucune", "Aucune (port 25)"},

    {Txt::RadioTitle, "Form_radio", "RadioDialog.Caption", "Radio et CW"},
    {Txt::RadioGroup, "Form_radio", "GroupBox_radio.Caption", "Radio (rigctld)"},
    {Txt::RadioReadFrequency, "Form_radio", "RigOn.Caption", "Lire la fr\xE9quence de la radio"},
    {Txt::RadioHost, "Form_radio", "Label_rig_host.Caption", "Adresse"},
    {Txt::KeyerGroup, "Form_radio", "GroupBox_cw.Caption", "Manipulateur (cwdaemon)"},
    {Txt::KeyerOn, "Form_radio", "CwOn.Caption", "Envoyer la CW par cwdaemon"},
    {Txt::KeyerHost, "Form_radio", "Label_cw_host.Caption", "Adresse"},
    {Txt::KeyerSpeed, "Form_radio", "Label_cw_speed.Caption", "Vitesse (wpm)"},
    {Txt::KeyerEnterSends, "Form_radio", "EnterSends.Caption",
     "Entr\xE9" "e envoie l'\xE9" "change puis TU"},
    {Txt::KeyerMessages, "Form_radio", "GroupBox_messages.Caption", "Messages"},
    {Txt::KeyerPlaceholders, "Form_radio", "Label_variables.Caption",
     "$MYCALL indicatif \xB7 $CALL indicatif saisi \xB7 $NAME pr\xE9nom \xB7 $CLUB club \xB7 "
     "$NR n\xB0 de club \xB7 $QSONR n\xB0 du QSO"},

    {Txt::AboutTitle, "Form3", "Form3.Caption", "Info"},

    {Txt::TitleNewFile, kMessagesSection, "Titre_nouveau_fichier", "Nouveau fichier"},
    {Txt::TitleLoadFile, kMessagesSection, "Titre_charger", "Charger un fichier"},
    {Txt::TitleOpenFile, kMessagesSection, "Titre_ouvrir", "Ouvrir"},
    {Txt::TitleImportHistory, kMessagesSection, "Titre_importer_historique",
     "Importer un historique"},
    {Txt::FilterWorkFile, kMessagesSection, "Filtre_fichier_travail",
     "Fichiers de travail KOVA 160z"},

    {Txt::MsgFileToChoose, kMessagesSection, "Msg_fichier_a_choisir",
     "Fichier \xE0 cr\xE9" "er ou \xE0 charger"},
    {Txt::MsgFile, kMessagesSection, "Msg_fichier", "Fichier : %1"},
    {Txt::MsgFileNotFound, kMessagesSection, "Msg_fichier_introuvable",
     "Ce fichier est introuvable, chargez un fichier existant...!"},
    {Txt::MsgEmailWithoutSmtp, kMessagesSection, "Msg_email_sans_smtp",
     "Votre adresse Email ne permet pas de d\xE9terminer votre SMTP ainsi que votre Port\n\r"
     "Veuillez les fournir ou bien effacer votre adresse Email\n\r\n\r"
     " Si vous ne poss\xE9" "dez pas ces \xE9l\xE9ments, vous devrez envoyer votre compte "
     "rendu avec votre propre gestionaire d'Email"},
    {Txt::MsgUpdateRunning, kMessagesSection, "Msg_maj_en_cours",
     "Mise \xE0 jour des fichiers de r\xE9" "f\xE9rence en cours..."},
    {Txt::MsgUpdateDone, kMessagesSection, "Msg_maj_reussie", "Mise \xE0 jour de %1 r\xE9ussie"},
    {Txt::MsgUpdateFailed, kMessagesSection, "Msg_maj_echec", "Mise \xE0 jour de %1: \xE9" "chec"},
    {Txt::MsgDownloadFailed, kMessagesSection, "Msg_maj_pas_de_reponse",
     "le site de mise \xE0 jour n'a pas fourni le fichier"},
    {Txt::MsgPortableLayout, kMessagesSection, "Msg_installation_portable",
     "Installation portable : r\xE9glages et fichiers dans %1"},
    {Txt::MsgInstalledLayout, kMessagesSection, "Msg_installation_systeme",
     "Installation syst\xE8me : r\xE9glages dans %1, fichiers dans %2"},

    {Txt::MsgHistoryRead, kMessagesSection, "Msg_historique_lu",
     "Historique : %1 stations (%2 fichiers lus)"},
    {Txt::MsgHistoryFilled, kMessagesSection, "Msg_historique_repris",
     "%1 : nom, club et num\xE9ro repris de l'historique"},
    {Txt::MsgNotWorkFiles, kMessagesSection, "Msg_pas_fichiers_travail",
     "Ces fichiers ne sont pas des fichiers de travail :"},
    {Txt::MsgAidFileEmpty, kMessagesSection, "Msg_fichier_vide",
     "Le fichier %1 est vide : il n'est pas utilis\xE9."},
    {Txt::MsgAidFileTooLarge, kMessagesSection, "Msg_fichier_trop_grand",
     "Le fichier %1 est trop grand : il n'est pas utilis\xE9."},
    {Txt::MsgAidFileNoCall, kMessagesSection, "Msg_fichier_sans_indicatif",
     "Le fichier %1 ne contient aucun indicatif lisible : il n'est pas utilis\xE9."},
    {Txt::MsgExportFiles, kMessagesSection, "Msg_fichiers_export",
     "Fichier texte (TXT), fichier ADIF (ADI), fichier Cabrillo (LOG)"},
    {Txt::MsgExportFolder, kMessagesSection, "Msg_dans_dossier", "dans le dossier %1 :"},

    {Txt::MsgMailNoServer, kMessagesSection, "Msg_mail_donnees_incompletes",
     "Les donn\xE9" "es fournies (EMail, SMTP, Port) ne permettent pas d'envoyer votre compte "
     "rendu\n\rUtilisez votre propre gestionaire d'emails"},
    {Txt::MsgMailBadRecipient, kMessagesSection, "Msg_mail_destinataire_invalide",
     "L'adresse du destinataire (le correcteur) ne semble pas valide."},
    {Txt::MsgMailBadSender, kMessagesSection, "Msg_mail_expediteur_invalide",
     "Vore adresse n'est pas valide \n\rEnvoyez votre fichier Cabrillo au correcteur avec "
     "votre propre gestionaire d'email"},
    {Txt::MsgMailSent, kMessagesSection, "Msg_mail_envoye",
     "Vos fichiers compte rendu ont \xE9t\xE9 envoy\xE9s au correcteur."},
    {Txt::MsgMailFailed, kMessagesSection, "Msg_mail_echec", "L'envoi n'a pas pu se faire."},
    {Txt::MsgMailCancelled, kMessagesSection, "Msg_mail_interrompu",
     "Envoi interrompu : le message n'est pas parti."},
    {Txt::MsgMailNotRemembered, kMessagesSection, "Msg_mail_trousseau",
     "Le mot de passe n'a pas \xE9t\xE9 m\xE9moris\xE9 : aucun trousseau du bureau ne l'accepte "
     "(%1). Il vous sera demand\xE9 au prochain envoi."},
    {Txt::MsgMailBadPort, kMessagesSection, "Msg_mail_port_invalide",
     "Port SMTP invalide : \"%1\" n'est pas un num\xE9ro de port"},
    {Txt::MsgMailBadServerName, kMessagesSection, "Msg_mail_nom_serveur",
     "Nom de serveur SMTP invalide : %1"},
    {Txt::MsgMailNoServerName, kMessagesSection, "Msg_mail_sans_serveur",
     "Aucun serveur SMTP n'est indiqu\xE9"},
    {Txt::MsgMailNoLibrary, kMessagesSection, "Msg_mail_sans_bibliotheque",
     "Envoi impossible : %1"},
    {Txt::MsgMailNoRecipient, kMessagesSection, "Msg_mail_sans_destinataire",
     "Le message n'a aucun destinataire"},
    {Txt::MsgMailServerSaid, kMessagesSection, "Msg_mail_reponse_serveur",
     "Le serveur a r\xE9pondu : \xAB %1 \xBB"},
    {Txt::MsgMailUnconfirmed, kMessagesSection, "Msg_mail_non_confirme",
     "Le serveur %1 a re\xE7u tout le message mais n'a pas confirm\xE9 sa r\xE9" "ception : il a "
     "peut-\xEAtre \xE9t\xE9 remis. V\xE9rifiez vos messages envoy\xE9s (vous \xEAtes en copie) "
     "avant de l'envoyer \xE0 nouveau."},
    {Txt::MsgMailTimeOut, kMessagesSection, "Msg_mail_delai",
     "Le serveur %1 n'a pas r\xE9pondu dans les d\xE9lais (%2)."},
    {Txt::MsgMailLoginRefused, kMessagesSection, "Msg_mail_identification_refusee",
     "Le serveur %1 a refus\xE9 l'identification (utilisateur ou mot de passe)."},
    {Txt::MsgMailNoEncryption, kMessagesSection, "Msg_mail_sans_chiffrement",
     "Le serveur %1 ne propose pas de connexion chiffr\xE9" "e (STARTTLS)."},
    {Txt::MsgMailCertificate, kMessagesSection, "Msg_mail_certificat",
     "Le certificat du serveur %1 n'a pas pu \xEAtre v\xE9rifi\xE9 (%2)"},
    {Txt::MsgMailCannotConnect, kMessagesSection, "Msg_mail_connexion_impossible",
     "Connexion impossible au serveur %1 (%2)"},
    {Txt::MsgMailRefused, kMessagesSection, "Msg_mail_refuse",
     "Le serveur %1 n'a pas accept\xE9 le message (%2)."},
    {Txt::MsgMailAccentedAddress, kMessagesSection, "Msg_mail_adresse_accentuee",
     "L'adresse \xAB %1 \xBB contient des caract\xE8res accentu\xE9s ou sp\xE9" "ciaux : les "
     "serveurs de messagerie la refusent. Corrigez-la avant l'envoi."},

    {Txt::MsgDayOneOrTwo, kMessagesSection, "Msg_jour_1_ou_2", "Attention, Day nr = 1 ou Day nr= 2"},
    {Txt::MsgDayBeforePrevious, kMessagesSection, "Msg_jour_anterieur",
     "Attention, le jour saisi est ant\xE9rieur au pr\xE9" "c\xE9" "dent...!"},
    {Txt::MsgTimeInvalid, kMessagesSection, "Msg_heure_invalide",
     "Attention, vous venez de saisir une heure invalide"},
    {Txt::MsgTimeBeforePrevious, kMessagesSection, "Msg_heure_anterieure",
     "Attention, l'heure saisie est ant\xE9rieure \xE0 l'heure pr\xE9" "c\xE9" "dente...!"},
    {Txt::MsgDxccNotFound, kMessagesSection, "Msg_dxcc_non_trouve", "DXCC non trouv\xE9"},
    {Txt::MsgOldFileVersion, kMessagesSection, "Msg_version_anterieure",
     "La version de ce fichier est ant\xE9rieure \xE0 celle du programme, il y aura "
     "peut-\xEAtre des erreurs"},
    {Txt::MsgListNotFound, kMessagesSection, "Msg_liste_introuvable", "Fichier '%1' introuvable"},
    {Txt::MsgCountryFileNotFound, kMessagesSection, "Msg_pays_introuvable",
     "Fichier des pays CTY.DAT introuvable"},
    {Txt::MsgCannotWrite, kMessagesSection, "Msg_ecriture_impossible",
     "Impossible d'\xE9" "crire dans %1"},
    {Txt::MsgDownloadTooLarge, kMessagesSection, "Msg_maj_trop_gros",
     "fichier trop volumineux (plus de %1 octets)"},
    {Txt::MsgDownloadBinary, kMessagesSection, "Msg_maj_binaire", "fichier binaire (octets nuls)"},
    {Txt::MsgDownloadWebPage, kMessagesSection, "Msg_maj_page_web", "page web au lieu de la liste"},
    {Txt::MsgNearestLetter, kMessagesSection, "Msg_lettre_proche",
     "\xAB %1 \xBB est \xE9" "crit \xAB %2 \xBB : le fichier de travail ne conna\xEEt que les "
     "lettres d'Europe de l'Ouest (Windows-1252). Il en sera de m\xEAme pour les autres "
     "lettres absentes."},
    {Txt::MsgLetterRefused, kMessagesSection, "Msg_lettre_refusee",
     "\xAB %1 \xBB ne peut pas \xEAtre \xE9" "crit dans le fichier de travail, qui ne "
     "conna\xEEt que les lettres d'Europe de l'Ouest (Windows-1252). Tapez une lettre latine."},

    {Txt::StatusLine, "Form1", "Ligne_etat",
     "%1, KOVA : %2, n\xB0 %3,  Date : %4, Time : %5 , %6"},
    {Txt::RadioNotConnected, "Form1", "Radio_non_connectee", "Radio: non connect\xE9" "e"},
    {Txt::GridDay, "Grille", "Col_jour", "Jour"},
    {Txt::GridTime, "Grille", "Col_heure", "Heure"},
    {Txt::GridQsoNr, "Grille", "Col_nr_qso", "N\xB0 QSO"},
    {Txt::GridCall, "Grille", "Col_indicatif", "Indicatif"},
    {Txt::GridRst, "Grille", "Col_rst", "RST"},
    {Txt::GridName, "Grille", "Col_prenom", "Pr\xE9nom"},
    {Txt::GridClub, "Grille", "Col_club", "Club"},
    {Txt::GridClubNr, "Grille", "Col_nr_club", "N\xB0 club"},
    {Txt::GridPoints, "Grille", "Col_points", "Pts"},
    {Txt::GridMultiplier, "Grille", "Col_multi", "Mul"},

    {Txt::MsgRadioNoHost, kMessagesSection, "Msg_radio_adresse_vide", "Radio : adresse vide"},
    {Txt::MsgRadioBadPort, kMessagesSection, "Msg_radio_port",
     "Radio : port %1 impossible (1 \xE0 65535)"},
    {Txt::MsgKeyerNoHost, kMessagesSection, "Msg_cw_adresse_vide", "CW : adresse vide"},
    {Txt::MsgKeyerBadPort, kMessagesSection, "Msg_cw_port", "CW : port %1 impossible (1 \xE0 65535)"},
    {Txt::MsgKeyerBadSpeed, kMessagesSection, "Msg_cw_vitesse",
     "CW : vitesse %1 impossible (%2 \xE0 %3 wpm)"},

    {Txt::MsgRadioFault, kMessagesSection, "Msg_radio_erreur", "Radio : %1"},
    {Txt::MsgKeyerFault, kMessagesSection, "Msg_cw_erreur", "CW : %1"},
    {Txt::MsgLinkUnknownHost, kMessagesSection, "Msg_liaison_adresse_inconnue",
     "adresse inconnue : %1"},
    {Txt::MsgLinkNotAnAddress, kMessagesSection, "Msg_liaison_adresse_ip",
     "adresse inconnue : %1 (adresse IP attendue)"},
    {Txt::MsgLinkNoAnswer, kMessagesSection, "Msg_liaison_sans_reponse", "pas de r\xE9ponse de %1"},
    {Txt::MsgLinkRefused, kMessagesSection, "Msg_liaison_refusee",
     "connexion refus\xE9" "e par %1"},
    {Txt::MsgLinkFailed, kMessagesSection, "Msg_liaison_impossible", "liaison impossible (%1)"},
    {Txt::MsgLinkUnreadable, kMessagesSection, "Msg_reponse_illisible",
     "r\xE9ponse illisible de %1"},
    {Txt::MsgKeyerClosed, kMessagesSection, "Msg_cwdaemon_ferme",
     "cwdaemon ne r\xE9pond pas (port ferm\xE9)"},
    {Txt::MsgMailNoMemory, kMessagesSection, "Msg_mail_memoire",
     "M\xE9moire insuffisante pour pr\xE9parer le message"},
    {Txt::MsgMailNoClient, kMessagesSection, "Msg_mail_client",
     "Impossible d'initialiser le client SMTP"},
    {Txt::MsgMailClientSetting, kMessagesSection, "Msg_mail_reglage",
     "Le client SMTP a refus\xE9 un r\xE9glage (%1)"},
    {Txt::MsgMailLineBreak, kMessagesSection, "Msg_mail_saut_de_ligne",
     "Adresse ou objet du message invalide (saut de ligne) : %1"},
    {Txt::MailBodyText, kMessagesSection, "Msg_mail_corps",
     "Fichiers compte rendu du concours KOVA 160D"},
    {Txt::MsgMailFailedBecause, kMessagesSection, "Msg_mail_echec_raison",
     "L'envoi n'a pas pu se faire : %1. Corrigez puis envoyez \xE0 nouveau."},
    {Txt::MsgLastFileGone, kMessagesSection, "Msg_dernier_fichier_absent",
     "Le dernier fichier de travail %1 n'a pas pu \xEAtre rouvert : il a \xE9t\xE9 "
     "d\xE9plac\xE9, effac\xE9 ou il est illisible. Cr\xE9" "ez un fichier ou chargez-en un autre."},
    {Txt::MsgLastFileReady, kMessagesSection, "Msg_dernier_fichier_rouvert",
     "Dernier fichier de travail rouvert : %1. OK pour continuer, Cr\xE9" "er ou Charger pour un "
     "autre journal."},
    {Txt::HelpTitle, kMessagesSection, "Titre_aide", "Aide de KOVA 160z"},
    {Txt::MsgHelpMissing, kMessagesSection, "Msg_aide_introuvable",
     "Le guide %1 est introuvable dans le dossier du programme."},

    {Txt::MsgIoCannotOpen, kMessagesSection, "Msg_es_ouvrir",
     "Erreur d'entr\xE9" "e-sortie %1 : impossible d'ouvrir %2 (%3)"},
    {Txt::MsgIoCannotRead, kMessagesSection, "Msg_es_lire",
     "Erreur d'entr\xE9" "e-sortie %1 : impossible de lire %2 (%3)"},
    {Txt::MsgIoCannotCreate, kMessagesSection, "Msg_es_creer",
     "Erreur d'entr\xE9" "e-sortie %1 : impossible de cr\xE9" "er %2 (%3)"},
    {Txt::MsgIoCannotWrite, kMessagesSection, "Msg_es_ecrire",
     "Erreur d'entr\xE9" "e-sortie %1 : impossible d'\xE9" "crire %2 (%3)"},
    {Txt::MsgIoCannotOpenFolder, kMessagesSection, "Msg_es_ouvrir_dossier",
     "Erreur d'entr\xE9" "e-sortie %1 : impossible d'ouvrir le dossier %2 (%3)"},
    {Txt::MsgIoCannotCreateFolder, kMessagesSection, "Msg_es_creer_dossier",
     "Erreur d'entr\xE9" "e-sortie %1 : impossible de cr\xE9" "er le dossier %2 (%3)"},
    {Txt::MsgIoTooLarge, kMessagesSection, "Msg_es_trop_grand",
     "Erreur d'entr\xE9" "e-sortie : %1 d\xE9passe %2 octets ; il n'est pas lu"},
    {Txt::MsgIoLineBreak, kMessagesSection, "Msg_es_saut_de_ligne",
     "Erreur d'entr\xE9" "e-sortie : une valeur contenant un saut de ligne ne peut pas \xEAtre "
     "\xE9" "crite dans le fichier de travail (\"%1\")"},
    {Txt::MsgIoEndOfFile, kMessagesSection, "Msg_es_fin_fichier",
     "Erreur d'entr\xE9" "e-sortie : fin de fichier inattendue apr\xE8s la ligne %1 de %2"},
    {Txt::MsgIoNotInteger, kMessagesSection, "Msg_es_entier",
     "Erreur d'entr\xE9" "e-sortie : '%1' n'est pas un nombre entier valide (ligne %2 de %3)"},
    {Txt::MsgIoTableSize, kMessagesSection, "Msg_es_taille_table",
     "Erreur d'entr\xE9" "e-sortie : taille de table invalide %1 x %2 dans %3"},
    {Txt::MsgIoIniText, kMessagesSection, "Msg_es_ini",
     "Erreur d'entr\xE9" "e-sortie : impossible de composer le texte INI"},

    {Txt::StatsRateLine, kMessagesSection, "Stat_cadence",
     "Cadence : 10 min %1/h, 60 min %2/h, dernier QSO il y a %3"},
    {Txt::StatsRateLineDeferred, kMessagesSection, "Stat_cadence_differee",
     "Cadence \xE0 %3 : 10 min %1/h, 60 min %2/h"},
    {Txt::StatsTitle, kMessagesSection, "Stat_titre", "Statistiques"},
    {Txt::StatsContacts, kMessagesSection, "Stat_qso", "QSO"},
    {Txt::StatsDupes, kMessagesSection, "Stat_doublons", "Doublons"},
    {Txt::StatsPoints, kMessagesSection, "Stat_points", "Points"},
    {Txt::StatsNewMultipliers, kMessagesSection, "Stat_nouv_multis", "Nouv. multis"},
    {Txt::StatsMultipliers, kMessagesSection, "Stat_multis", "Multis"},
    {Txt::StatsScore, kMessagesSection, "Stat_score", "Score"},
    {Txt::StatsBest10, kMessagesSection, "Stat_meilleure_10",
     "Meilleure cadence sur 10 min : %1/h \xE0 partir de %2"},
    {Txt::StatsBest60, kMessagesSection, "Stat_meilleure_60",
     "Meilleure cadence sur 60 min : %1/h \xE0 partir de %2"},
    {Txt::StatsDay, kMessagesSection, "Stat_jour", "Jour"},
    {Txt::StatsUtcHour, kMessagesSection, "Stat_heure_utc", "Heure UTC"},
    {Txt::StatsDayTotal, kMessagesSection, "Stat_total_jour", "Total du %1"},
    {Txt::StatsSavePicture, kMessagesSection, "Stat_enregistrer_image", "&Enregistrer l'image"},
    {Txt::StatsClose, kMessagesSection, "Stat_fermer", "&Fermer"},
    {Txt::StatsPictureSaved, kMessagesSection, "Stat_image_enregistree",
     "Image enregistr\xE9" "e : %1"},
    {Txt::StatsPictureFailed, kMessagesSection, "Stat_image_echec",
     "L'image n'a pas pu \xEAtre enregistr\xE9" "e : %1"},
    {Txt::StatsContactsPer10, kMessagesSection, "Stat_qso_par_10", "QSO par 10 min"},
    {Txt::StatsSaveLogFirst, kMessagesSection, "Stat_enregistrer_journal",
     "Enregistrez d'abord le journal : l'image se place \xE0 c\xF4t\xE9 du fichier de travail."},
    {Txt::StatsHoursTable, kMessagesSection, "Stat_table_heures", "QSO par heure UTC"},
    {Txt::StatsOutsideDays, kMessagesSection, "Stat_hors_jours",
     "%1 QSO hors des jours du concours, non dessin\xE9s : %2"},
    {Txt::MsgUpdateEmptyList, kMessagesSection, "Msg_maj_liste_vide", "liste vide"},

    {Txt::ImportNotALog, kMessagesSection, "Imp_pas_un_journal",
     "Ce fichier n'est ni un fichier ADIF ni un journal Cabrillo (ligne %1). Rien n'est "
     "import\xE9."},
    {Txt::ImportBinaryData, kMessagesSection, "Imp_binaire",
     "Ce fichier contient des donn\xE9" "es binaires (ligne %1) : ce n'est pas un journal. Rien "
     "n'est import\xE9."},
    {Txt::ImportBadTag, kMessagesSection, "Imp_balise",
     "Balise ADIF illisible ligne %1. Rien n'est import\xE9."},
    {Txt::ImportLengthPastEnd, kMessagesSection, "Imp_longueur",
     "La longueur du champ ADIF de la ligne %1 d\xE9passe la fin du fichier : fichier tronqu\xE9. "
     "Rien n'est import\xE9."},
    {Txt::ImportTruncatedRecord, kMessagesSection, "Imp_enregistrement_tronque",
     "L'enregistrement ADIF commenc\xE9 ligne %1 n'a pas de fin <EOR> : fichier tronqu\xE9. Rien "
     "n'est import\xE9."},
    {Txt::ImportTruncatedLog, kMessagesSection, "Imp_journal_tronque",
     "Le journal Cabrillo s'arr\xEAte ligne %1 sans sa ligne END-OF-LOG: (fichier tronqu\xE9). "
     "Rien n'est import\xE9."},
    {Txt::ImportTooManyRecords, kMessagesSection, "Imp_trop_d_enregistrements",
     "Trop d'enregistrements (ligne %1) : un journal en compte au plus 100000. Rien n'est "
     "import\xE9."},
    {Txt::ImportNoContact, kMessagesSection, "Imp_aucun_qso",
     "Ce journal ne contient aucun contact \xE0 importer."},
    {Txt::ImportUnreadable, kMessagesSection, "Imp_illisible",
     "Ce fichier ne peut pas \xEAtre lu."},
    {Txt::ImportUtf16, kMessagesSection, "Imp_utf16",
     "Ce fichier est \xE9" "crit en UTF-16 : enregistrez-le en UTF-8 ou en ANSI, puis importez-le. "
     "Rien n'est import\xE9."},
    {Txt::ImportExists, kMessagesSection, "Imp_existe",
     "Le fichier %1 existe d\xE9j\xE0 : l'import ne le remplace pas."},
    {Txt::ImportSummary, kMessagesSection, "Imp_bilan",
     "%1 QSO import\xE9s, %2 laiss\xE9s de c\xF4t\xE9, %3 doublons"},
    {Txt::ImportLeftOutTitle, kMessagesSection, "Imp_titre_ecartes", "Laiss\xE9s de c\xF4t\xE9 :"},
    {Txt::ImportNoCall, kMessagesSection, "Imp_sans_indicatif", "pas d'indicatif"},
    {Txt::ImportBadDate, kMessagesSection, "Imp_date", "pas de date lisible"},
    {Txt::ImportBadTime, kMessagesSection, "Imp_heure", "pas d'heure lisible"},
    {Txt::ImportOtherBandOrMode, kMessagesSection, "Imp_bande_mode", "autre bande ou autre mode"},
    {Txt::ImportOutsideDays, kMessagesSection, "Imp_hors_jours", "hors des jours du concours"},
    {Txt::ImportLine, kMessagesSection, "Imp_ligne", "ligne %1 : %2"},
    {Txt::ImportCommand, kMessagesSection, "Imp_commande",
     "Importer un &journal ADIF ou Cabrillo..."},
    {Txt::ImportChooseLog, kMessagesSection, "Imp_choisir_journal", "Journal \xE0 importer"},
    {Txt::ImportChooseNewFile, kMessagesSection, "Imp_choisir_fichier",
     "Nouveau fichier de travail"},
}};

// Each line of the table stands at the place of its text.
constexpr bool program_texts_in_order() {
  // Evaluated at compile time: compares each row's id with its index and stops at the first
  // mismatch.
  for (std::size_t i = 0; i < kTxtCount; ++i)
    if (static_cast<std::size_t>(kProgramTexts[i].id) != i) return false;
  return true;
}
// A row inserted, dropped or moved without the matching enum change stops the build here. Without
// this check, the index lookup below would return another text.
static_assert(program_texts_in_order(), "kProgramTexts must follow the order of Txt");

// Constant-time lookup by indexing with the enum value. which must be a real text, not Count,
// which has no row.
inline const ProgramText& program_text(Txt which) {
  return kProgramTexts[static_cast<std::size_t>(which)];
}

// A text of the table and the values put in it, not yet worded: the layer that finds it
// (a connection, a file) does not know the interface language; the window words it.
struct KeyedText {
  // Defaults to Count, so a default-built KeyedText stays empty until a text is chosen.
  Txt which = Txt::Count;  // Count: no text
  // The values in order; values[0] fills %1. fill_in reads only one digit after the percent sign,
  // so at most nine values can be placed. E.g. with values {"A"}, "%1 %2" becomes "A %2", and
  // "%12" becomes "A2".
  std::vector<std::string> values{};
  // Looks only at which: values are not checked, so Count with values still counts as empty.
  bool empty() const { return which == Txt::Count; }
  // Equal when both name the same text and hold the same values in the same order.
  friend bool operator==(const KeyedText&, const KeyedText&) = default;
};

// text with "%1", "%2"... replaced by the values in order.
std::string fill_in(const std::string& text, const std::vector<std::string>& values);

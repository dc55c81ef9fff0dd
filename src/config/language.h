#pragma once
#include <cstddef>
#include <string>

class LogView;
struct LanguageTexts;
struct Session;

// The language file of a code: FR_KOVA.ini for 0 and 1, EN_KOVA.ini for 2, DL_KOVA.ini for
// 3, PA_KOVA.ini for 4, HA_KOVA.ini for 5. Any other code is treated as French.
std::string language_file_name(int code);

// Applies the language file of Station.langue (in Dossier_langues) to the texts of all
// windows: every key of Form2, Form1, Form_mail and TEXTES in order, "?" for a missing key
// (the empty text for Label5.Caption, the French text for Msg_mot_de_passe_en_clair), a
// missing file giving every default. The log window's mode indicator Label3 takes the
// label3.Caption text. A code outside 0..5 is set back to 1 (French). When the folder of the
// language files is missing, shows the I/O error, changes no text and returns false.
bool Charge_langue(Session& s, LogView& view);

// The locale of the interface language of a code ("fr", "en", "de", "nl", "hu"), which
// gives the texts of the toolkit's own dialogs and buttons.
std::string language_locale(int code);

// A flag of the start window was clicked: the language code becomes code and is applied.
bool choose_language(Session& s, LogView& view, int code);

// How many bytes at the start of a shown text come from the language file, and so are
// read in its code page: the longest of its texts the shown one begins with (a message, or
// "Fichier chargé" before a file name). The rest (names, paths) is Windows-1252.
std::size_t language_text_length(const LanguageTexts& t, const std::string& shown);

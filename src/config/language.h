#pragma once
#include <cstddef>
#include <string>
#include <vector>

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

// Where the texts of the language file stand in a shown text (a message, or "Fichier
// chargé" before a file name), so that they are read in the file's code page and the rest
// (names, paths, numbers) in Windows-1252: in order, the longest text where several start at
// one place. Only texts with a letter beyond ASCII are looked for: the others read the same
// in every code page.
struct TextSpan {
  std::size_t start;
  std::size_t length;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};
std::vector<TextSpan> language_text_spans(const LanguageTexts& t, const std::string& shown);

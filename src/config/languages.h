#pragma once

// The interface languages, in the order of the start window's flags. Code 0, kept by
// older settings files, is French as 1 is.
struct Language {
  int code;              // Station.langue
  const char* flag;      // the flag's caption and picture, "Image_<flag>"
  const char* own_name;  // the language named in itself, for a screen reader
  const char* file;      // its language file in Langues
  const char* locale;    // the texts of the toolkit's own dialogs and buttons
};

inline constexpr Language kLanguages[] = {
    {1, "F", "Fran\xE7" "ais", "FR_KOVA.ini", "fr"},
    {2, "G", "English", "EN_KOVA.ini", "en"},
    {3, "DL", "Deutsch", "DL_KOVA.ini", "de"},
    {4, "PA", "Nederlands", "PA_KOVA.ini", "nl"},
    {5, "HA", "Magyar", "HA_KOVA.ini", "hu"},
};

// The language of a code; French for 0 and for a code of no language.
inline constexpr const Language& language_of(int code) {
  for (const Language& l : kLanguages)
    if (l.code == code) return l;
  return kLanguages[0];
}

#pragma once
#include <string>

class LogView;
struct Session;

// The settings file, in Dossier_utilisateur (the program folder when it is writable).
inline constexpr const char* kSettingsFileName = "KOVA_160.ini";

// The values the settings file may hold; one outside its range (a column of 0 px, a font of
// 2147483647 points, a window of 20 px) takes its key's default, so that a damaged or edited
// file still gives a usable layout.
struct SettingRange {
  int low, high;
  bool holds(int v) const { return v >= low && v <= high; }
};
inline constexpr SettingRange kColumnWidthRange{16, 800};
inline constexpr SettingRange kFontSizeRange{6, 40};
inline constexpr SettingRange kRowHeightRange{10, 100};
inline constexpr SettingRange kWindowWidthRange{200, 10000};
inline constexpr SettingRange kWindowHeightRange{120, 10000};
inline constexpr SettingRange kWindowPlaceRange{-10000, 10000};

// Reads KOVA_160.ini from Dossier_utilisateur: the language (applied at once with
// Charge_langue), the geometry of the four windows, the widths of the grid's columns, the
// grid's font size and row height. A missing file, key or a value that is not a number or out of
// its range gives that key's default. When the language cannot be applied (its folder is missing) the error
// has been shown and the geometry and grid layout are left as they are.
void Lit_config(Session& s, LogView& view);
// Writes KOVA_160.ini: the whole file is composed in memory, keeping the keys of other
// names, and replaces the old file safely. Throws IoError "Impossible d'écrire dans <path>"
// when it cannot be written; the old file then stays as it was.
void Ecrit_config(Session& s);

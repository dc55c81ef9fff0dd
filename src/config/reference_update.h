#pragma once
#include <string>

class Downloader;
class LogView;
struct FileLocations;
struct Session;

// Update settings beside the program: section Lien_Site, key site_BD.
inline constexpr const char* kUpdateSettingsFile = "SETUP_KOVA.ini";
// The update site's folder of reference files when no settings file says otherwise.
inline constexpr const char* kBuiltInUpdateSite = "https://kova160.example.org/Concours/KOVA_160Z/";
// The two reference files refreshed from the update site, in download order.
inline constexpr const char* kClubsFile = "KOVA_CLUBS.txt";
inline constexpr const char* kOfficialsFile = "KOVA_OFF_STN.txt";

// Base_mise_a_jour: the site_BD value of the settings file ("??" when the file has no
// such key), or the built-in address when there is no settings file.
std::string Base_mise_a_jour(const FileLocations& files);
// Downloads the two reference files into the program folder; returns the report, one
// line per file (" Mise à jour de <file> réussie" or ": échec"), each ended by LF CR.
// A downloaded file replaces the old one only when download_refusal accepts it; a
// refused one is removed, and its report line says why in brackets after "échec".
std::string Mise_a_jour_references(Session& s, LogView& view, Downloader& downloader);
// FormActivate of the start window: the update above, its report in a message box.
void start_window_activate(Session& s, LogView& view, Downloader& downloader);

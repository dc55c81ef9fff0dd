#pragma once
#include <string>
#include <vector>

#include "session/session.h"
#include "refdata/download_check.h"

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

// One reference file to refresh: its name, where it comes from and where it goes.
struct ReferenceDownload {
  std::string file;
  std::string url;
  std::string path;
  ReferenceList list;  // the loader that checks the file before it replaces the old one
  // The list the program reads now, which the download must not shrink to a fraction of
  // (empty when there is none).
  std::string in_place;
  // The words of a refusal, in the interface language: a copy, so that a worker thread
  // never reads the session.
  LanguageTexts texts;
};
// What became of one download: in place, or failed; a refused file says why.
struct ReferenceOutcome {
  bool ok = false;
  std::string why;
  bool unanswered = false;  // the site gave no file (why says so in the update's language)
  explicit operator bool() const { return ok; }
};
// The two downloads of an update, in order, from the update site of the settings file.
std::vector<ReferenceDownload> reference_downloads(const Session& s);
// Fetches one file and installs it when download_refusal accepts it; a refused file is
// removed and the old one kept. Touches no session, so a worker thread may run it.
ReferenceOutcome fetch_reference(const ReferenceDownload& download, Downloader& downloader);
// The report in the interface language: one line per file (" Mise à jour de <file> réussie"
// or ": échec", the reason in brackets after it: the download failed, or why the file was
// refused), each ended by LF CR; a download without a result (not tried) counts as failed.
// With `language`, the report in that language instead (the operator chose another since).
std::string reference_update_report(const std::vector<ReferenceDownload>& downloads,
                                    const std::vector<ReferenceOutcome>& results,
                                    const LanguageTexts* language = nullptr);
// Downloads the two reference files into the program folder, one after the other, and
// returns the report above.
std::string Mise_a_jour_references(Session& s, LogView& view, Downloader& downloader);
// FormActivate of the start window: the update above, its report in a message box.
void start_window_activate(Session& s, LogView& view, Downloader& downloader);

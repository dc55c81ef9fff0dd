/*
 * Refreshes the clubs and officials reference lists from the update site. reference_downloads
 * builds one self-contained ReferenceDownload per file, copying from the session what a download
 * needs. fetch_reference downloads, checks and installs one of them without touching the session.
 * reference_update_report turns the outcomes into one line per file. Mise_a_jour_references runs
 * these in order under a busy cursor, and start_window_activate shows its report.
 */
#include "config/reference_update.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "config/ini_file.h"
#include "model/file_locations.h"
#include "model/log_view.h"
#include "model/program_layout.h"
#include "session/session.h"
#include "model/text_file.h"
#include "ports/downloader.h"
#include "refdata/download_check.h"

namespace {

// Fetches url into a file beside dest and puts it in place of dest only when the check
// accepts it: a refused or failed download leaves dest as it was and removes its file.
// Returns false on failure, with the reason when the download was refused.
bool install_download(Downloader& downloader, const ReferenceDownload& d,
                      ReferenceOutcome& outcome) {
  std::string& why = outcome.why;
  const std::string& dest = d.path;
  // The download lands beside dest, so dest changes only through the rename below, after the check
  // has passed.
  const std::string fetched = dest + ".download";
  if (!downloader.download(d.url, fetched)) {
    std::remove(fetched.c_str());
    why = d.texts.text(Txt::MsgDownloadFailed);
    // The flag lets the report reword this reason later in another language.
    outcome.unanswered = true;
    return false;
  }
  why = download_refusal_of_file(d.list, fetched, d.in_place, d.texts);
  if (why.empty() && std::rename(fetched.c_str(), dest.c_str()) == 0) return true;
  // An empty reason here means the rename failed, so errno from rename names the cause.
  if (why.empty()) why = std::strerror(errno);
  std::remove(fetched.c_str());
  return false;
}

}  // namespace

std::string Base_mise_a_jour(const FileLocations& files) {
  std::string path = user_or_shipped_file(files, kUpdateSettingsFile);
  if (path.empty()) return kBuiltInUpdateSite;
  ini_file::Ini ini;  // names match without regard to case; a huge file is not read
  if (!ini_file::load(ini, path)) return "??";
  return ini_file::text(ini, "Lien_Site", "site_BD", "??");
}

std::vector<ReferenceDownload> reference_downloads(const Session& s) {
  const FileLocations& files = s.files;
  const std::string base = Base_mise_a_jour(files);
  std::vector<ReferenceDownload> downloads;
  const std::pair<const char*, ReferenceList> lists[] = {
      {kClubsFile, ReferenceList::Clubs}, {kOfficialsFile, ReferenceList::Officials}};
  // Each URL is the base followed by the file name, with no separator added; the destination is in
  // Dossier_utilisateur.
  for (auto [file, list] : lists)
    downloads.push_back({file, base + file, files.Dossier_utilisateur + file, list,
                         user_or_shipped_file(files, file), s.textes});
  return downloads;
}

ReferenceOutcome fetch_reference(const ReferenceDownload& d, Downloader& downloader) {
  ReferenceOutcome outcome;
  outcome.ok = install_download(downloader, d, outcome);
  return outcome;
}

std::string reference_update_report(const std::vector<ReferenceDownload>& downloads,
                                    const std::vector<ReferenceOutcome>& results,
                                    const LanguageTexts* language) {
  std::string report;
  for (std::size_t i = 0; i < downloads.size(); ++i) {
    // A download with no result is reported as failed, with no reason in brackets.
    const bool ok = i < results.size() && results[i].ok;
    const LanguageTexts& t = language ? *language : downloads[i].texts;
    // An unanswered download takes its reason from t, so a later language choice rewords it; a
    // refusal keeps the words written when it was checked.
    const std::string why = i >= results.size()     ? std::string()
                            : results[i].unanswered ? t.text(Txt::MsgDownloadFailed)
                                                    : results[i].why;
    report += " " + t.text(ok ? Txt::MsgUpdateDone : Txt::MsgUpdateFailed, {downloads[i].file});
    if (!why.empty()) report += " (" + why + ")";
    report += "\n\r";
  }
  return report;
}

std::string Mise_a_jour_references(Session& s, LogView& view, Downloader& downloader) {
  BusyCursor busy(view);
  const std::vector<ReferenceDownload> downloads = reference_downloads(s);
  std::vector<ReferenceOutcome> results;
  for (const ReferenceDownload& d : downloads) results.push_back(fetch_reference(d, downloader));
  return reference_update_report(downloads, results);
}

void start_window_activate(Session& s, LogView& view, Downloader& downloader) {
  view.showInfo(Mise_a_jour_references(s, view, downloader));
}

#include "config/reference_update.h"

#include <SimpleIni.h>

#include "model/file_locations.h"
#include "model/log_view.h"
#include "model/session.h"
#include "model/text_file.h"
#include "platform/downloader.h"

std::string Base_mise_a_jour(const FileLocations& files) {
  std::string path = files.Dossier_programme + kUpdateSettingsFile;
  if (!text_file::exists(path)) return kBuiltInUpdateSite;
  CSimpleIniA ini;  // names match without regard to case
  if (ini.LoadFile(path.c_str()) < 0) return "??";
  return ini.GetValue("Lien_Site", "site_BD", "??");
}

std::vector<ReferenceDownload> reference_downloads(const FileLocations& files) {
  const std::string base = Base_mise_a_jour(files);
  std::vector<ReferenceDownload> downloads;
  for (const char* file : {kClubsFile, kOfficialsFile})
    downloads.push_back({file, base + file, files.Dossier_programme + file});
  return downloads;
}

bool fetch_reference(const ReferenceDownload& d, Downloader& downloader) {
  return downloader.download(d.url, d.path);
}

std::string reference_update_report(const std::vector<ReferenceDownload>& downloads,
                                    const std::vector<bool>& results) {
  std::string report;
  for (std::size_t i = 0; i < downloads.size(); ++i) {
    const bool ok = i < results.size() && results[i];
    report += " Mise \xE0 jour de " + downloads[i].file +
              (ok ? " r\xE9ussie"
                  : ": \xE9"
                    "chec");
    report += "\n\r";
  }
  return report;
}

std::string Mise_a_jour_references(Session& s, LogView& view, Downloader& downloader) {
  BusyCursor busy(view);
  const std::vector<ReferenceDownload> downloads = reference_downloads(s.files);
  std::vector<bool> results;
  for (const ReferenceDownload& d : downloads) results.push_back(fetch_reference(d, downloader));
  return reference_update_report(downloads, results);
}

void start_window_activate(Session& s, LogView& view, Downloader& downloader) {
  view.showInfo(Mise_a_jour_references(s, view, downloader));
}

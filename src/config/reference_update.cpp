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

std::string Mise_a_jour_references(Session& s, LogView& view, Downloader& downloader) {
  BusyCursor busy(view);
  std::string base = Base_mise_a_jour(s.files);
  std::string report;
  for (const char* file : {kClubsFile, kOfficialsFile}) {
    bool ok = downloader.download(base + file, s.files.Dossier_programme + file);
    report += std::string(" Mise \xE0 jour de ") + file +
              (ok ? " r\xE9ussie"
                  : ": \xE9"
                    "chec");
    report += "\n\r";
  }
  return report;
}

void start_window_activate(Session& s, LogView& view, Downloader& downloader) {
  view.showInfo(Mise_a_jour_references(s, view, downloader));
}

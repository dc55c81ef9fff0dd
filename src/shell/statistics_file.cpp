#include "shell/statistics_file.h"

#include "logging/score.h"
#include "model/log_view.h"
#include "model/session.h"
#include "model/text_util.h"
#include "model/work_file.h"
#include "refdata/country_table.h"
#include "refdata/reference_files.h"

namespace {

std::string utf8_of(const std::string& windows1252) {
  std::string out;
  for (char c : windows1252) text::append_utf8(out, text::to_unicode(c));
  return out;
}

// Keeps what the core would show; every question is answered no.
class CollectedMessages : public LogView {
 public:
  std::string errors;
  void showError(const std::string& text) override {
    errors += (errors.empty() ? "" : "\n") + utf8_of(text::trim(text));
  }
  void showInfo(const std::string&) override {}
  Answer askYesNoCancel(const std::string&) override { return Answer::No; }
  bool askOkCancel(const std::string&) override { return false; }
  void beep() override {}
  void setBusy(bool) override {}
};

}  // namespace

WorkFileStatistics statistics_of_work_file(Session& s, const ProgramFolders& folders,
                                           const std::string& path) {
  WorkFileStatistics result;
  choose_layout(s.files, folders);
  CollectedMessages references;
  if (!Charge_references(s, references)) {
    result.error = "the reference files cannot be read: " + references.errors;
    return result;
  }
  CollectedMessages file;
  Charge_fichier(s, file, path);
  if (!file.errors.empty()) {
    result.error = path + ": " + file.errors;
    return result;
  }
  s.station.dxcc = Cherche_DXCC(s, s.start.call);
  s.station.continent = Continent_DXCC(s, s.station.dxcc);
  Recompte(s);
  result.stats = contest_stats(s);
  if (result.stats.contacts == 0) result.error = path + ": the work file holds no contact";
  return result;
}

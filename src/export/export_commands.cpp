#include "export/export_commands.h"

#include <filesystem>
#include <vector>

#include "export/adif.h"
#include "export/cabrillo.h"
#include "export/contact_moment.h"
#include "export/text_report.h"
#include "model/file_locations.h"
#include "model/io_error.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/text_util.h"
#include "model/operating_system.h"

namespace {

// The export messages' lines start this far in.
const std::string kIndent(16, ' ');

// Runs the sequence; a failed write is shown and ends it.
bool run_exports(Session& s, LogView& view) {
  try {
    Ecrire_exports(s, view);
    return true;
  } catch (const IoError& e) {
    view.showError(s.textes.text(e));
    return false;
  }
}

// The contacts the exports cannot date, named by their QSO numbers; a long list ends with
// how many more there are.
std::string numbers_of(const QsoTable& g, const std::vector<int>& rows) {
  constexpr std::size_t kNamed = 30;
  std::string list;
  for (std::size_t i = 0; i < rows.size() && i < kNamed; ++i)
    list += (i ? ", " : " ") + qso_number(g, rows[i]);
  if (rows.size() > kNamed) list += ", \x85 (+" + std::to_string(rows.size() - kNamed) + ")";
  return list;
}

}  // namespace

bool confirm_undated(Session& s, LogView& view, const std::vector<int>& undated) {
  if (undated.empty()) return true;
  QsoTable& g = s.Grille;
  const LanguageTexts& t = s.textes;
  if (view.askOkCancel(t.Msg_qso_sans_date + numbers_of(g, undated) + "\n\n" +
                       t.Msg_export_sans_eux))
    return true;
  const int row = undated.front();
  g.setCurrent(contact_day(s.log, g.cell(QsoTable::Day, row)) ? QsoTable::Time : QsoTable::Day,
               row);
  return false;
}

namespace {

// Added to the message when contacts were left out of the files, so that files written
// without them are not reported as complete.
std::string left_out_line(const LanguageTexts& t, std::size_t left_out) {
  if (left_out == 0) return "";
  return "\n\r" + kIndent + std::to_string(left_out) + " " + t.Msg_qso_absents;
}

// The question, the files, then the message that says so.
bool export_and_tell(Session& s, LogView& view, const std::string& message) {
  const std::vector<int> undated = undated_rows(s);
  if (!confirm_undated(s, view, undated) || !run_exports(s, view)) return false;
  view.showInfo(message + left_out_line(s.textes, undated.size()));
  return true;
}

}  // namespace

void Ecrire_exports(Session& s, LogView& view) {
  BusyCursor busy(view);
  Export_TXT(s, view);
  Export_ADIF(s);
  Export_Cabrillo(s);
}

std::string Export_message(const LanguageTexts& textes, const FileLocations& files) {
  const std::filesystem::path base = os::to_path(Base_export(files));
  std::string message = textes.text(Txt::MsgExportFiles) + " " + textes.Msg_cree + "\n\r" +
                        textes.text(Txt::MsgExportFolder,
                                    {text::shown_name(os::from_path(base.parent_path()))});
  for (const char* extension : {".TXT", ".ADI", ".LOG"})
    message += "\n\r" + kIndent + text::shown_name(os::from_path(base.filename())) + extension;
  return message;
}

bool EcrireLogClick(Session& s, LogView& view) {
  return export_and_tell(s, view, Export_message(s.textes, s.files));
}

bool ExportADIF1Click(Session& s, LogView& view) {
  return export_and_tell(s, view, Export_message(s.textes, s.files));
}

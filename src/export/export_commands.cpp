#include "export/export_commands.h"

#include "export/adif.h"
#include "export/cabrillo.h"
#include "export/text_report.h"
#include "model/io_error.h"
#include "model/log_view.h"
#include "model/session.h"
#include "model/text_util.h"

namespace {

// The export messages' lines start this far in.
const std::string kIndent(16, ' ');

// Runs the sequence; a failed write is shown and ends it.
bool run_exports(Session& s, LogView& view) {
  try {
    Ecrire_exports(s, view);
    return true;
  } catch (const IoError& e) {
    view.showError(e.what());
    return false;
  }
}

// Added to the message when contacts could not go into the ADIF file, so that a file
// written without them is not reported as complete.
std::string left_out_line(const Session& s) {
  const int n = adif_contacts_left_out(s);
  if (n == 0) return "";
  return "\n\r" + kIndent + std::to_string(n) +
         " QSO sans date ou heure valide : absents du fichier ADI";
}

}  // namespace

void Ecrire_exports(Session& s, LogView& view) {
  BusyCursor busy(view);
  Export_TXT(s, view);
  Export_ADIF(s);
  Export_Cabrillo(s);
}

std::string EcrireLog_message(const LanguageTexts& textes) {
  return "----------     Text File (TXT), ADIF file (ADI), Cabrillo File (LOG) " +
         textes.Msg_cree + "    ----------";
}

std::string ExportADIF_message(const FileLocations& files) {
  const std::string name =
      text::upper_ascii(text::from_utf8(files.Nom_fichier.substr(0, files.Nom_fichier.find('.'))));
  return kIndent + name + ".ADI saved        " + "\n\r" + kIndent + name + ".LOG saved        ";
}

bool EcrireLogClick(Session& s, LogView& view) {
  if (!run_exports(s, view)) return false;
  view.showInfo(EcrireLog_message(s.textes) + left_out_line(s));
  return true;
}

bool ExportADIF1Click(Session& s, LogView& view) {
  if (!run_exports(s, view)) return false;
  view.showInfo(ExportADIF_message(s.files) + left_out_line(s));
  return true;
}

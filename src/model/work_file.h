#pragma once
#include <optional>
#include <string>

class LogView;
struct Session;

// The version line every work file carries.
inline constexpr const char* kWorkFileVersion = "V: 2.9.0.0";

// The work file's bytes: 68 + C + R x C lines of CR LF text. Throws IoError when a value
// holds a CR or LF.
std::string work_file_text(const Session& s);
// Writes the whole work file to path. Returns false when nothing could be created there
// (silently skipped, Modifie unchanged); a failed write shows the I/O error, keeps the
// old file and leaves Modifie true.
bool Sauve_fichier(Session& s, LogView& view, const std::string& path);
// What a load read that other parts of the program follow up; the loader itself calls
// nothing above the model. A value is missing when the file ended (or was refused) first.
struct WorkFileRead {
  // Line 46, already stored in Station.email and the e-mail box: the SMTP server is
  // guessed from it.
  std::optional<std::string> email;
  // Line 15, already stored in Station.langue; given only once the whole header was
  // read, as the interface language then follows the file.
  std::optional<int> language;
};
// Reads a work file into the log, the station record and the start window's controls.
// The caller applies what it returns (see load_work_file).
WorkFileRead Charge_fichier(Session& s, LogView& view, const std::string& path);
// Writes the backup copy into the folder chosen in the backup combo ("Nil": none).
void Sauve_secours(Session& s, LogView& view);
// The folder of the backup copy for a combo text: the drive's root ("/media/usb/ Fixed"
// gives "/media/usb/"), or a folder typed into the combo; empty for "Nil".
std::string backup_folder(const std::string& combo_text);

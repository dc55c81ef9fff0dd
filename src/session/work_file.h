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
// Writes the whole work file to path; true and Modifie false when written. Any failure,
// the temporary file not created included, shows the I/O error, keeps the old file and
// leaves Modifie as it was.
// With Unchanged::Kept, a file that already holds exactly those bytes is kept as it is
// (synced, as a write would leave it): OK right after a load has nothing new to write.
enum class Unchanged { Written, Kept };
bool Sauve_fichier(Session& s, LogView& view, const std::string& path,
                   Unchanged unchanged = Unchanged::Written);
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
// The caller applies what it returns (see load_work_file). When an interrupted save left a
// newer complete copy of it, offers that copy instead; a recovered log is marked modified,
// so the next save writes it to path.
WorkFileRead Charge_fichier(Session& s, LogView& view, const std::string& path);
// Writes a copy of the log into the folder chosen in the backup combo ("Nil": none). A
// copy only: Modifie, the work file and its path are left alone, and a folder that is
// the work file's own gets no copy. A failure is shown once, not again at every try,
// until a copy succeeds.
void Sauve_secours(Session& s, LogView& view);
// The folder of the backup copy for a combo text: the drive's root ("/media/usb/ Fixed"
// gives "/media/usb/"), or a folder typed into the combo; empty for "Nil".
std::string backup_folder(const std::string& combo_text);

#pragma once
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
// Reads a work file into the log, the station record and the start window's controls.
void Charge_fichier(Session& s, LogView& view, const std::string& path);
// Writes the backup copy into the folder chosen in the backup combo ("Nil": none).
void Sauve_secours(Session& s, LogView& view);
// The folder of the backup copy for a combo text: the drive's root ("/media/usb/ Fixed"
// gives "/media/usb/"), or a folder typed into the combo; empty for "Nil".
std::string backup_folder(const std::string& combo_text);

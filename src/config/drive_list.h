#pragma once
#include <string>

class DriveSource;
struct LanguageTexts;
struct Session;

// Root label of a drive: its root folder with a trailing "/", then one blank
// ("/media/usb/ "). The backup copy takes the text up to that "/ " as its folder.
std::string drive_root_label(std::string root);
// Type name of the drive behind a root label: Drive1 (removable), Drive2 (fixed),
// Drive3 (network), Drive4 (RAM disk) of the language texts, "Inexistant" for no
// such drive, "Inutilisable" for anything else (CD-ROM, read-only, unknown).
std::string Type_lecteur(const DriveSource& drives, const LanguageTexts& textes,
                         const std::string& root_label);
// Refills the backup combo: "Nil", then label and type name of each drive that exists.
void Liste_lecteurs(Session& s, const DriveSource& drives);

#pragma once
#include <string>
#include <vector>

class LogView;
struct FileLocations;
struct LanguageTexts;
struct Session;

// The text report, the ADIF file and the Cabrillo log, in this order, beside the work file.
// The first failure throws IoError and the later files are not written.
void Ecrire_exports(Session& s, LogView& view);

// Message shown after the three files were written, in the interface language: what they
// are, the folder, and their names as they are on disk.
std::string Export_message(const LanguageTexts& textes, const FileLocations& files);

// Before files that leave contacts out are written or sent: the contacts without a readable
// date or time (undated_rows) are named in a question, and the operator either goes back
// to them (false: the cursor waits on the first one's day or time) or goes on without them
// (true). True at once when there are none.
bool confirm_undated(Session& s, LogView& view, const std::vector<int>& undated);

// The EcrireLog button: writes the three files, then shows Export_message; on a failed
// write shows the error instead. True when the three files were written.
// Contacts without a readable date or time (see contact_moment) are first named in a
// question: Cancel writes nothing and puts the cursor on the first one's day or time; OK
// writes the files without them and the message counts them.
bool EcrireLogClick(Session& s, LogView& view);
// The ExportADIF1 menu item: the same.
bool ExportADIF1Click(Session& s, LogView& view);

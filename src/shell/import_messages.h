#pragma once
#include <string>

#include "import/imported_log.h"

// The texts of the log import, in the interface language (Station.langue: 1 French,
// 2 English, 3 German, 4 Dutch, 5 Hungarian; any other code French), Windows-1252.

// Why the file was refused, naming its line; nothing was written.
std::string import_error_text(int langue, const ImportError& error);
// The file of the chosen name exists: the import never replaces it.
std::string import_exists_text(int langue, const std::string& name);
// "120 contacts imported, 3 left out, 2 duplicates".
std::string import_summary_text(int langue, int imported, int left_out, int duplicates);
// One left-out record: "line 12: no call".
std::string left_out_text(int langue, const LeftOutRecord& record);
// The title of the list of left-out records.
std::string left_out_title(int langue);
// The captions of the import command (with the "&" of its access key) and of its dialogs.
std::string import_command_text(int langue);
std::string import_choose_log_text(int langue);
std::string import_choose_new_file_text(int langue);

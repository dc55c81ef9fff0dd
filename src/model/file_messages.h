#pragma once
#include <string>

// The questions about the work file itself, in the interface language (Station.langue:
// 1 French, 2 English, 3 German, 4 Dutch, 5 Hungarian; any other code French). The
// language files carry no such texts, so the program holds them.
enum class FileMessage {
  ReplaceFile,     // a file of the chosen name exists
  RecoverCopy,     // an interrupted save left a newer complete copy
  SaveElsewhere,   // the work file could not be written
  UnsavedChanges,  // the log has changes not yet written
  SaveAsTitle,     // title of the dialog that picks another file
};

// The text of a message, "%1" replaced by name.
std::string file_message(int langue, FileMessage which, const std::string& name = {});

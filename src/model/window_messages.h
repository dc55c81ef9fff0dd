#pragma once
#include <string>

// Texts of the windows that the language files do not carry, in the interface language
// (Station.langue: 1 French, 2 English, 3 German, 4 Dutch, 5 Hungarian; any other code
// French).
enum class WindowMessage {
  SendFailed,     // %1: why the mail did not go; shown in the mail window, which stays open
  LastFileGone,   // %1: the last work file, which could not be opened again at start
  LastFileReady,  // %1: the last work file, opened again at start
  HelpTitle,      // title of the help window
  HelpMissing,    // %1: the guide's page, which is not in the program folder
};

// The text of a message, "%1" replaced by value.
std::string window_message(int langue, WindowMessage which, const std::string& value = {});

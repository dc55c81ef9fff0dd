#pragma once
#include <map>
#include <string>
#include <string_view>

class QObject;
struct LanguageTexts;

// Puts the language file's texts on a window's controls. A key reads "Control.Property"
// (Caption or Hint, any letter case); the control is the child of that object name, also
// matched without regard to case. A hint shows the part before its "|".
// The texts are read in the language file's code page.
void apply_language_texts(QObject* window, const std::map<std::string, std::string>& texts,
                          int code_page);

// The same for the texts of kProgramTexts in a window's section that name a control.
void apply_program_texts(QObject* window, const LanguageTexts& texts, std::string_view section);

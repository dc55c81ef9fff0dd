#pragma once
#include <QString>
#include <string>

// The windows' edge between Qt's Unicode and the core's Windows-1252 bytes.
// Windows-1252 text as shown, with the names put in by text::shown_name as spelt.
QString toQt(const std::string& cp1252);
// Text typed or pasted into a window, as the core holds it: a character that Windows-1252
// cannot hold becomes its nearest letter (or "?" when it has none), and CR, LF and the other control characters become blanks, so
// no value can break a line of the files written from it.
std::string fromQt(const QString& text);
// The Windows-1252 byte of one typed character, control keys (Backspace, Escape) included.
char keyFromQt(QChar typed);

struct LanguageTexts;
// A text of a language file, in the code page it is written in.
QString toQt(const std::string& text, int code_page);
// A text of kProgramTexts in the interface language: the file's, in its code page, or the
// French text (Windows-1252) that stands for a key the file lacks.
enum class Txt : std::size_t;
QString programText(const LanguageTexts& language, Txt which);
// A shown text that may hold a language file's texts (a message, a caption): those parts in
// the language's code page, the rest (names, paths, numbers) in Windows-1252.
QString interfaceText(const LanguageTexts& language, const std::string& text);
// The file dialogs' filter of work files, "*.160" named in the interface language.
QString work_file_filter(const LanguageTexts& language);

// Paths are the system's bytes (UTF-8 on Linux), never Windows-1252.
QString pathToQt(const std::string& path);
// A path from a dialog or the system; control characters become blanks as in fromQt.
std::string pathFromQt(const QString& path);

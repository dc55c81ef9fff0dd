#pragma once
// The string literals of a C++ source file, read as the compiler reads them (UTF-8 source
// and execution character set), so that a test can check what bytes the program's texts
// are made of.
#include <string>
#include <vector>

struct SourceLiteral {
  int line = 0;            // where it starts
  std::string bytes;       // the bytes it gives: escapes decoded, adjacent literals joined
  bool raw_non_ascii = false;  // a byte above 127 written as it is in the source
  bool wide = false;       // L"", u"" or U"": not bytes of text
  std::string call;        // the function whose first argument it is ("toQt"), if any
};

// Every string literal outside comments, character literals and preprocessor lines.
std::vector<SourceLiteral> string_literals(const std::string& source);

// True when text holds a well-formed UTF-8 sequence of two bytes or more: a character that
// reads as two or three Windows-1252 letters ("\xC3\xA9" is "é" in UTF-8 and "Ã©" in
// Windows-1252).
bool holds_utf8_sequence(const std::string& text);

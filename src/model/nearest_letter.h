#pragma once

// Letters the operator types that Windows-1252 (the work file's code page) cannot hold.
namespace text {

enum class LetterFit {
  Exact,    // the code page holds the character itself
  Nearest,  // a letter with another accent stands for it (Hungarian o double acute -> o umlaut)
  None,     // no letter of the code page stands for it (Greek, Cyrillic, CJK, emoji)
};

struct Letter1252 {
  char byte;  // the Windows-1252 byte; '?' for LetterFit::None
  LetterFit fit;
};

// How a Unicode character goes into the program's Windows-1252 texts.
Letter1252 letter_1252(char32_t u);

}  // namespace text

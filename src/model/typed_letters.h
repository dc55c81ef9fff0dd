#pragma once
#include <string>
#include <string_view>

struct LanguageTexts;

// The letters the operator types, kept in the work file's Windows-1252: a letter the code
// page lacks goes in as its nearest letter ("ő" as "ö"), which the operator is told the first
// time; a character with no nearest letter (Greek, Cyrillic, CJK) is refused with a word why.
// Never does a typed letter become "?".
struct TypedLetters {
  bool nearest_told = false;  // the operator has been told once that a letter was replaced
};

struct TypedText {
  std::u32string kept;   // the text as it goes in: each character or its nearest letter
  bool refused = false;  // a character had no nearest letter: the key types nothing
  std::string notice;    // what to tell the operator now (empty: nothing)
};

TypedText take_typed_text(TypedLetters& letters, const LanguageTexts& texts,
                          std::u32string_view typed);

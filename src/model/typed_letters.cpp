/*
 * Turns typed characters into the text kept in the work file's code page, one at a time, as
 * letter_1252 finds an exact fit, a nearest letter or none.
 */
#include "model/typed_letters.h"

#include "model/nearest_letter.h"
#include "model/session_fields.h"
#include "model/text_util.h"

namespace {

// One character as the system spells it, to be shown inside a message.
std::string shown_letter(char32_t u) {
  std::string utf8;
  text::append_utf8(utf8, u);
  return text::shown_name(utf8);
}

}  // namespace

TypedText take_typed_text(TypedLetters& letters, const LanguageTexts& texts,
                          std::u32string_view typed) {
  TypedText out;
  for (char32_t u : typed) {
    const text::Letter1252 letter = text::letter_1252(u);
    // One unfit character refuses the whole text: kept is emptied, so nothing of it goes in.
    if (letter.fit == text::LetterFit::None) {
      out.refused = true;
      out.kept.clear();
      out.notice = texts.text(Txt::MsgLetterRefused, {shown_letter(u)});
      return out;
    }
    out.kept.push_back(text::to_unicode(letter.byte));
    // nearest_told lives in the caller's TypedLetters, so the notice comes once for as long as
    // that record is kept.
    if (letter.fit == text::LetterFit::Nearest && !letters.nearest_told) {
      letters.nearest_told = true;
      out.notice = texts.text(Txt::MsgNearestLetter,
                              {shown_letter(u), std::string(1, letter.byte)});
    }
  }
  return out;
}

/*
 * Converts the texts of the published files to UTF-8. The logs' Windows-1252 texts are mapped byte
 * by byte through the code page. File names keep their valid UTF-8 and have every other byte
 * marked. Interface texts are read in the code page their wording was written in, and then their
 * values are filled in.
 */
#include "checking/published_text.h"

#include "model/code_page.h"
#include "model/language_texts.h"
#include "model/text_util.h"

namespace published {

namespace {

std::string utf8_of(std::string_view text, int code_page) {
  std::string out;
  out.reserve(text.size());
  // Each byte of the text is one character of code_page: it is mapped to its code point and
  // appended as UTF-8, so a byte may become one to three bytes.
  for (char c : text) text::append_utf8(out, code_page::to_unicode(c, code_page));
  return out;
}

// The length of a valid UTF-8 sequence at the start of s, 0 when there is none.
std::size_t utf8_sequence(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  // Lead bytes 0x80 to 0xC1 (continuation bytes and the overlong two-byte leads) and 0xF5 to 0xFF
  // start no sequence, so n is 0 for them.
  std::size_t n = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                  : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
  // A sequence cut off by the end of s is not valid either.
  if (n == 0 || n > s.size()) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((b(i) & 0xC0) != 0x80) return 0;
  // No overlong form, no surrogate, nothing beyond U+10FFFF.
  if (n == 3 && ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) >= 0xA0))) return 0;
  if (n == 4 && ((lead == 0xF0 && b(1) < 0x90) || (lead == 0xF4 && b(1) >= 0x90))) return 0;
  return n;
}

}  // namespace

std::string utf8_of_1252(std::string_view text) { return utf8_of(text, code_page::kWestern); }

std::string utf8_of_name(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  while (!name.empty()) {
    const std::size_t n = utf8_sequence(name);
    // An invalid byte is replaced alone and the scan resumes at the very next byte, so "a", 0xFF,
    // "b" gives "a", U+FFFD, "b".
    if (n == 0) {
      text::append_utf8(out, U'\uFFFD');
      name.remove_prefix(1);
      continue;
    }
    const auto c = static_cast<unsigned char>(name[0]);
    // Only a one-byte sequence can be a control character, so multi-byte sequences are always kept
    // as they are.
    if (n == 1 && (c < 0x20 || c == 0x7F))
      out += '?';
    else
      out.append(name.substr(0, n));
    name.remove_prefix(n);
  }
  return out;
}

std::string text(const LanguageTexts& texts, Txt which, const std::vector<std::string>& utf8_values) {
  const auto i = static_cast<std::size_t>(which);
  // As LanguageTexts::text finds it; the French text that stands for a lacking key is
  // Windows-1252.
  const bool read = i < texts.program.size();
  // A wording lacking from program, or flagged in program_default, is read as Windows-1252
  // whatever the language file's code page.
  const bool french = !read || (i < texts.program_default.size() && texts.program_default[i]);
  const std::string wording = read ? texts.program[i] : std::string(program_text(which).french);
  return fill_in(utf8_of(wording, french ? code_page::kWestern : texts.code_page), utf8_values);
}

}  // namespace published

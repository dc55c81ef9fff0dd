#include "model/nearest_letter.h"

#include <string_view>

#include "model/windows_1252.h"

namespace text {

namespace {

// The nearest Windows-1252 letter of each character of Latin Extended-A (U+0100..U+017F),
// written in Windows-1252: the same letter with an accent the code page holds where there
// is one (o and u double acute take the umlaut, as Hungarian writes them without it), else
// the bare letter. The characters the code page holds themselves are found before.
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDdDd"  // U+0100
    "EeEeEeEeEeGgGgGgGgHhHh"
    "IiIiIiIiIi\x59\xFFJjKkk"  // IJ and ij as the old Dutch y
    "LlLlLlLlLlNnNnNnnNn"
    "OoOo\xD6\xF6\x8C\x9CRrRrRr"  // U+014C
    "SsSsSs\x8A\x9ATtTtTt"
    "UuUuUuUu\xDC\xFCUuWwYy\x9FZzZz\x8E\x9Es";  // U+0168

// A few letters beyond: Latin Extended-B of Romanian and Pinyin, German capital sharp s.
struct Extra {
  char32_t u;
  char byte;
};
constexpr Extra kBeyond[] = {
    {0x0218, 'S'}, {0x0219, 's'}, {0x021A, 'T'}, {0x021B, 't'},  // Romanian comma below
    {0x01CD, 'A'}, {0x01CE, 'a'}, {0x01CF, 'I'}, {0x01D0, 'i'},
    {0x01D1, 'O'}, {0x01D2, 'o'}, {0x01D3, 'U'}, {0x01D4, 'u'},
    {0x1E9E, '\xDF'},
};

static_assert(kLatinExtendedA.size() == 0x80);

}  // namespace

Letter1252 letter_1252(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return {static_cast<char>(u), LetterFit::Exact};
  for (int b = 0x80; b < 0xA0; ++b)
    if (to_unicode(static_cast<char>(b)) == u) return {static_cast<char>(b), LetterFit::Exact};
  if (u >= 0x100 && u < 0x180) return {kLatinExtendedA[u - 0x100], LetterFit::Nearest};
  for (const Extra& e : kBeyond)
    if (e.u == u) return {e.byte, LetterFit::Nearest};
  return {'?', LetterFit::None};
}

}  // namespace text

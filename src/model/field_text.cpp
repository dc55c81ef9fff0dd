/*
 * Turns field values into single-line text for the exported files. blank_controls swaps each
 * control byte for a blank and keeps every other byte. plain_ascii also maps each byte from 0x80
 * up through the table in plain_of, giving its plain letters or "?" where the table holds none.
 * Both use is_control, so a line break or an escape in a value cannot split a record.
 */
#include "model/field_text.h"

namespace field_text {

namespace {

// Bytes 0x00 to 0x1F and 0x7F count as controls, so tab, CR and LF are included.
bool is_control(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The plain form of a Windows-1252 byte from 0x80 up; nullptr when there is none.
const char* plain_of(unsigned char c) {
  // The table is indexed by byte minus 0x80. One entry can give two letters, so the output can be
  // longer than the input.
  static const char* const high[128] = {
      // 0x80
      nullptr, nullptr, "'", "f", "\"", nullptr, nullptr, nullptr,
      nullptr, nullptr, "S", nullptr, "OE", nullptr, "Z", nullptr,
      // 0x90
      nullptr, "'", "'", "\"", "\"", nullptr, "-", "-",
      nullptr, nullptr, "s", nullptr, "oe", nullptr, "z", "Y",
      // 0xA0
      " ", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, "a", nullptr, nullptr, "-", nullptr, nullptr,
      // 0xB0
      nullptr, nullptr, nullptr, nullptr, "'", nullptr, nullptr, nullptr,
      nullptr, nullptr, "o", nullptr, nullptr, nullptr, nullptr, nullptr,
      // 0xC0
      "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
      // 0xD0
      "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "TH", "ss",
      // 0xE0
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
      // 0xF0
      "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y",
  };
  // plain_ascii calls this only after its c < 0x80 test fails, so the index stays within 0..127.
  return high[c - 0x80];
}

}  // namespace

std::string blank_controls(std::string_view text) {
  std::string r(text);
  for (char& c : r)
    if (is_control(static_cast<unsigned char>(c))) c = ' ';
  return r;
}

std::string plain_ascii(std::string_view text) {
  std::string r;
  // The reserve covers one byte out per byte in. A two-letter entry just grows the string past it.
  r.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (is_control(c)) {
      r += ' ';
    } else if (c < 0x80) {
      r += ch;
    } else if (const char* plain = plain_of(c)) {
      r += plain;
    } else {
      r += '?';
    }
  }
  return r;
}

}  // namespace field_text

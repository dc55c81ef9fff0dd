#pragma once
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "model/code_page.h"
#include "model/text_util.h"

// Whether a shown text may read the same in two interface languages: every word of it is
// a name, a number, a call or a word that the languages spell alike. A text with any other
// word left as in another language is a text left untranslated.
inline bool only_shared_words(std::string_view utf8) {
  // Spelled alike in French, English, German, Dutch and Hungarian, or names: the contest,
  // protocols, file types and programs, the flags' prefixes, ham radio's abbreviations.
  static const std::set<std::string, std::less<>> kShared{
      "KOVA", "DXCC", "Club", "Clubs", "Email", "Smtp", "SMTP", "Port", "CW", "QSO", "QRG",
      "OK", "TXT", "ADIF", "ADI", "CABRILLO", "Cabrillo", "LOG", "Log", "rigctld", "cwdaemon", "wpm",
      "TU", "STARTTLS", "TLS", "DL", "PA", "HA", "Nil", "CR", "Bye", "UTC", "Pts", "Mul",
      "pts", "multis",
      "RST", "CC", "port",
      // Words that French shares with English...
      "Date", "Message", "Messages", "Radio", "Export", "Info", "Version", "Zip", "Points",
      "Score",
      // ... and with German.
      "Adresse", "Multis",
      // Words that English shares with German or Dutch.
      "Operator", "Name", "Help"};
  std::string word;
  bool address = false;  // an e-mail address or a path: a name
  auto shared = [&] {
    // A number or a call, or a letter alone ("A+", "V 2.9", the flag "F").
    const bool number_or_call = word.find_first_of("0123456789") != std::string::npos;
    const bool ok = word.size() <= 1 || number_or_call || kShared.count(word) > 0;
    word.clear();
    return ok;
  };
  for (char c : utf8) {
    if (c == ' ') address = false;
    if (c == '@' || c == '/') address = true;
    if (address) {
      word.clear();
      continue;
    }
    if (c == '&') continue;  // a menu's shortcut mark
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80 || std::isalnum(u)) {
      word += c;
    } else if (!shared()) {
      return false;
    }
  }
  return shared();
}

// Bytes of a language file's code page as UTF-8.
inline std::string utf8_of(const std::string& bytes, int code_page) {
  std::string out;
  for (char c : bytes) text::append_utf8(out, code_page::to_unicode(c, code_page));
  return out;
}

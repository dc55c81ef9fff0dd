/*
 * Checks an e-mail address's syntax in one left-to-right pass through a small state machine, and
 * returns false at the first byte that no state accepts. The local part is made of atoms separated
 * by single full stops, or of quoted strings with backslash escapes. After the "@", the domain is
 * labels that start with a letter, hold letters, digits and hyphens, and are split by full stops.
 * The address passes only when the last byte leaves the machine inside a domain label and the
 * domain has at least two labels.
 */
#include "mail/address_check.h"

namespace {

enum class State {
  Start,
  LocalWord,
  InQuotes,
  QuotedChar,
  QuotesClosed,
  LocalDot,
  DomainStart,
  DomainPart,
  DomainHyphen,
};

bool is_atom(unsigned char c) {
  if (c < 33 || c == 127) return false;
  switch (c) {
    case '"': case '(': case ')': case ',': case '.': case '/': case ':': case ';':
    case '<': case '>': case '@': case '[': case ']': case '\\':
      return false;
    default:
      return true;
  }
}
bool is_quoted_text(unsigned char c) { return c != '"' && c != '\r' && c != '\\'; }
bool is_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool Adresse_valide(std::string_view address) {
  State state = State::Start;
  int domain_parts = 1;
  for (char ch : address) {
    const auto c = static_cast<unsigned char>(ch);
    switch (state) {
      case State::Start:
        if (is_atom(c)) state = State::LocalWord;
        else if (c == '"') state = State::InQuotes;
        else return false;
        break;
      case State::LocalWord:
        if (c == '@') state = State::DomainStart;
        else if (c == '.') state = State::LocalDot;
        else if (!is_atom(c)) return false;
        break;
      case State::InQuotes:
        if (c == '\\') state = State::QuotedChar;
        else if (c == '"') state = State::QuotesClosed;
        else if (!is_quoted_text(c)) return false;
        break;
      // Any byte after a backslash is taken literally, a quote or another backslash included.
      case State::QuotedChar:
        state = State::InQuotes;
        break;
      case State::QuotesClosed:
        if (c == '@') state = State::DomainStart;
        else if (c == '.') state = State::LocalDot;
        else return false;
        break;
      case State::LocalDot:
        if (is_atom(c)) state = State::LocalWord;
        else if (c == '"') state = State::InQuotes;
        else return false;
        break;
      case State::DomainStart:
        if (is_letter(c)) state = State::DomainPart;
        else return false;
        break;
      case State::DomainPart:
        if (c == '.') {
          state = State::DomainStart;
          ++domain_parts;
        } else if (c == '-') {
          state = State::DomainHyphen;
        } else if (!is_letter(c) && !is_digit(c)) {
          return false;
        }
        break;
      // Runs of hyphens are allowed, but a label cannot end on one: "x@a-.b" fails at the full
      // stop, and a final hyphen fails the end test.
      case State::DomainHyphen:
        if (is_letter(c) || is_digit(c)) state = State::DomainPart;
        else if (c != '-') return false;
        break;
    }
  }
  return state == State::DomainPart && domain_parts >= 2;
}

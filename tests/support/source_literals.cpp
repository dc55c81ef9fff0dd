/*
 * Splits a C++ source into its string literals in one forward scan. run skips blanks, comments and
 * directive lines and hands everything else to token, which passes over numbers, names and
 * character literals and sends string literals to literal. literal decodes escapes through escape,
 * reads raw literals by their delimiter, and joins a literal to the one before it while joinable_
 * holds. The position i_ and the line count line_ move only through advance.
 */
#include "support/source_literals.h"

#include <cctype>

#include "model/text_util.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool starts_name(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool in_name(char c) { return starts_name(c) || is_digit(c); }

int hex_digit(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Only a word followed at once by a quote is tested, so a variable named R or u stays a name.
bool is_prefix(const std::string& word) {
  for (const char* p : {"R", "u8", "u", "U", "L", "u8R", "uR", "UR", "LR"})
    if (word == p) return true;
  return false;
}

class Lexer {
 public:
  explicit Lexer(const std::string& source) : s_(source) {}

  std::vector<SourceLiteral> run() {
    bool line_start = true;  // nothing but blanks since the last line end
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if (c == '\n') {
        line_start = true;
        advance();
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        advance();
      } else if (c == '/' && at(i_ + 1) == '/') {
        while (i_ < s_.size() && s_[i_] != '\n') advance();
      } else if (c == '/' && at(i_ + 1) == '*') {
        advance(2);
        while (i_ < s_.size() && !(s_[i_] == '*' && at(i_ + 1) == '/')) advance();
        advance(2);
      } else if (line_start && c == '#') {
        // A directive ("#include \"x.h\""), continued by a backslash at a line's end.
        while (i_ < s_.size() && s_[i_] != '\n') advance(s_[i_] == '\\' ? 2 : 1);
        joinable_ = false;
      } else {
        line_start = false;
        token();
      }
    }
    return std::move(out_);
  }

 private:
  char at(std::size_t k) const { return k < s_.size() ? s_[k] : '\0'; }
  // Every move goes through here so that line_ counts each line end passed. It stops at the end,
  // so advance(2) on the last character stays in bounds.
  void advance(std::size_t n = 1) {
    for (; n > 0 && i_ < s_.size(); --n, ++i_)
      if (s_[i_] == '\n') ++line_;
  }

  void token() {
    const char c = s_[i_];
    if (is_digit(c) || (c == '.' && is_digit(at(i_ + 1)))) {
      // A number, digit separators ("1'000") and exponent signs included.
      while (in_name(at(i_)) || at(i_) == '.' || at(i_) == '\'' ||
             ((at(i_) == '+' || at(i_) == '-') && std::string("eEpP").find(at(i_ - 1)) != std::string::npos))
        advance();
      joinable_ = false;
    } else if (starts_name(c)) {
      const std::size_t start = i_;
      while (in_name(at(i_))) advance();
      const std::string word = s_.substr(start, i_ - start);
      if (at(i_) == '"' && is_prefix(word))
        literal(start, word);
      else
        joinable_ = false;
    } else if (c == '"') {
      literal(i_, "");
    } else if (c == '\'') {
      // A character literal such as '"' is skipped whole, with a backslash taking the next
      // character along, so its quote opens no string.
      advance();
      while (i_ < s_.size() && s_[i_] != '\'' && s_[i_] != '\n') advance(s_[i_] == '\\' ? 2 : 1);
      advance();
      joinable_ = false;
    } else {
      advance();
      joinable_ = false;
    }
  }

  // The name of the call whose argument list opens just before position k, if any.
  std::string call_before(std::size_t k) const {
    while (k > 0 && std::isspace(static_cast<unsigned char>(s_[k - 1]))) --k;
    // Only an opening parenthesis right before the literal counts: in f(a, "x") the comma gives an
    // empty call.
    if (k == 0 || s_[k - 1] != '(') return {};
    --k;
    while (k > 0 && std::isspace(static_cast<unsigned char>(s_[k - 1]))) --k;
    std::size_t end = k;
    while (k > 0 && in_name(s_[k - 1])) --k;
    return s_.substr(k, end - k);
  }

  void literal(std::size_t start, const std::string& prefix) {
    SourceLiteral lit;
    lit.line = line_;
    // u, U, L and their raw forms are wide; R, u8 and u8R give bytes.
    lit.wide = !prefix.empty() && prefix[0] != 'R' && prefix.rfind("u8", 0) != 0;
    advance();  // the opening quote
    if (!prefix.empty() && prefix.back() == 'R') {
      const std::size_t open = s_.find('(', i_);
      // For R"ab(text)ab" the delimiter is ab, so the literal ends at )ab" and bytes holds text
      // with no escape decoded.
      const std::string end = ")" + s_.substr(i_, open - i_) + "\"";
      const std::size_t close = s_.find(end, open);
      lit.bytes = s_.substr(open + 1, close - open - 1);
      advance(close + end.size() - i_);
    } else {
      while (i_ < s_.size() && s_[i_] != '"' && s_[i_] != '\n') {
        if (s_[i_] == '\\') {
          escape(lit.bytes);
        } else {
          lit.bytes += s_[i_];
          advance();
        }
      }
      advance();  // the closing quote
    }
    // Taken over the source text from the prefix on, so \xC3 written as an escape does not count.
    lit.raw_non_ascii = raw_bytes_in(start);
    while (in_name(at(i_))) advance();  // a user-defined suffix ("text"sv)
    // A joined literal keeps the line and call of the first one. A narrow literal next to a wide
    // one starts a new entry.
    if (joinable_ && !out_.empty() && out_.back().wide == lit.wide) {
      out_.back().bytes += lit.bytes;
      out_.back().raw_non_ascii = out_.back().raw_non_ascii || lit.raw_non_ascii;
    } else {
      lit.call = call_before(start);
      out_.push_back(std::move(lit));
    }
    joinable_ = true;
  }

  // True when the source between start and the current position holds a byte above 127.
  bool raw_bytes_in(std::size_t start) const {
    for (std::size_t k = start; k < i_; ++k)
      if (static_cast<unsigned char>(s_[k]) >= 0x80) return true;
    return false;
  }

  void escape(std::string& out) {
    advance();  // the backslash
    const char e = at(i_);
    advance();
    switch (e) {
      case 'n': out += '\n'; return;
      case 't': out += '\t'; return;
      case 'r': out += '\r'; return;
      case 'a': out += '\a'; return;
      case 'b': out += '\b'; return;
      case 'f': out += '\f'; return;
      case 'v': out += '\v'; return;
      case '\n': return;  // a line continued
      // \x reads every hex digit that follows and keeps the low eight bits, so \x41 gives A. This
      // is why sources split "\xA9" "es": otherwise e would be read as one more digit.
      case 'x': {
        unsigned value = 0;
        while (hex_digit(at(i_)) >= 0) {
          value = value * 16 + static_cast<unsigned>(hex_digit(at(i_)));
          advance();
        }
        out += static_cast<char>(value & 0xFF);
        return;
      }
      case 'u':
      case 'U': {
        char32_t value = 0;
        for (int n = e == 'u' ? 4 : 8; n > 0 && hex_digit(at(i_)) >= 0; --n) {
          value = value * 16 + static_cast<char32_t>(hex_digit(at(i_)));
          advance();
        }
        text::append_utf8(out, value);
        return;
      }
      default:
        break;
    }
    // Up to three octal digits in all: \101 gives A and \0 a NUL byte.
    if (e >= '0' && e <= '7') {
      unsigned value = static_cast<unsigned>(e - '0');
      for (int n = 0; n < 2 && at(i_) >= '0' && at(i_) <= '7'; ++n) {
        value = value * 8 + static_cast<unsigned>(at(i_) - '0');
        advance();
      }
      out += static_cast<char>(value & 0xFF);
      return;
    }
    out += e;  // \\ \" \' \?
  }

  const std::string& s_;
  std::size_t i_ = 0;
  int line_ = 1;
  bool joinable_ = false;  // nothing but blanks and comments since the last literal
  std::vector<SourceLiteral> out_;
};

}  // namespace

std::vector<SourceLiteral> string_literals(const std::string& source) {
  return Lexer(source).run();
}

// Each byte is tried as a lead byte and checked against what follows. Leads C0, C1 and those above
// F4 are never taken.
bool holds_utf8_sequence(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t need = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      need = 2;
      // E0 needs A0 or more, so no overlong form counts; ED stops at 9F, which leaves out the
      // surrogate range.
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      need = 3;
      // F0 starts at 90 against overlong forms, and F4 stops at 8F, which keeps code points at or
      // below U+10FFFF.
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      continue;
    }
    // A sequence cut off by the end of the text is passed over.
    if (i + need >= text.size()) continue;
    bool whole = true;
    for (std::size_t k = 1; k <= need && whole; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      whole = k == 1 ? c >= low && c <= high : c >= 0x80 && c <= 0xBF;
    }
    if (whole) return true;
  }
  return false;
}

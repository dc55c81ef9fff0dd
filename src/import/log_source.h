#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "import/imported_log.h"

// Whether bytes open with the UTF-8 byte-order mark (EF BB BF) that opens some loggers'
// files; it is no text of the log.
inline bool opens_with_bom(std::string_view bytes) {
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
         static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF;
}

// Whether bytes open as UTF-16 text: its byte-order mark, or the zero byte beside each
// letter of plain text. Such a file is told apart from binary data.
inline bool opens_as_utf16(std::string_view bytes) {
  if (bytes.size() < 2) return false;
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if ((b(0) == 0xFF && b(1) == 0xFE) || (b(0) == 0xFE && b(1) == 0xFF)) return true;
  if (bytes.size() < 4) return false;
  return (b(0) != 0 && b(1) == 0 && b(2) != 0 && b(3) == 0) ||
         (b(0) == 0 && b(1) != 0 && b(2) == 0 && b(3) != 0);
}

// Thrown inside a reader when the file is refused; the reader returns it as its error.
struct ImportFailure {
  ImportError error;
};

// The bytes of a log file read once from the start, in blocks, with the number of the
// line they are on; a line ends with CR LF, LF or CR alone. A file in UTF-16 is refused as
// such, and a byte that no text file holds (NUL and the other controls but tab, CR, LF and
// the DOS end-of-file mark) refuses the file as binary data.
class LogSource {
 public:
  explicit LogSource(std::istream& in) : in_(in) {}

  // The next byte (0 to 255), or -1 at the end of the file.
  int get() {
    if (pos_ == end_ && !fill()) return -1;
    const auto c = static_cast<unsigned char>(buffer_[pos_++]);
    if (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != 0x1A)
      throw ImportFailure{{ImportFault::BinaryData, line_, 0, {}}};
    if (c == '\n' || (c == '\r' && peek() != '\n')) ++line_;
    return c;
  }
  // The next byte without taking it, or -1 at the end.
  int peek() {
    if (pos_ == end_ && !fill()) return -1;
    return static_cast<unsigned char>(buffer_[pos_]);
  }
  // The line of the next byte, from 1.
  int line() const { return line_; }

  // The next line without its CR LF, LF or CR, of which at most max_kept bytes are kept
  // (the rest is read and dropped); false at the end of the file.
  bool read_line(std::string& out, std::size_t max_kept = 4096) {
    out.clear();
    if (pos_ == end_ && !fill()) return false;
    for (;;) {
      // The bytes that are neither a line's end nor a control, taken in one piece.
      std::size_t plain = pos_;
      while (plain < end_ && static_cast<unsigned char>(buffer_[plain]) >= 0x20) ++plain;
      const std::size_t room = max_kept > out.size() ? max_kept - out.size() : 0;
      out.append(buffer_.data() + pos_, std::min(plain - pos_, room));
      pos_ = plain;
      if (pos_ == end_) {
        if (!fill()) return true;
        continue;
      }
      const int c = get();  // refuses a control that no text file holds
      if (c == '\n' || c == '\r') {
        if (c == '\r' && peek() == '\n') get();
        return true;
      }
      if (out.size() < max_kept) out += static_cast<char>(c);
    }
  }

 private:
  bool fill() {
    if (!in_) return false;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    pos_ = 0;
    end_ = static_cast<std::size_t>(in_.gcount());
    if (in_.bad()) throw ImportFailure{{ImportFault::Unreadable, line_, 0, {}}};
    const std::string_view block(buffer_.data(), end_);
    if (first_block_ && opens_as_utf16(block))
      throw ImportFailure{{ImportFault::Utf16Text, line_, 0, {}}};
    if (first_block_ && opens_with_bom(block)) pos_ = 3;
    first_block_ = false;
    return end_ > pos_;
  }

  std::istream& in_;
  std::array<char, 1 << 16> buffer_{};
  std::size_t pos_ = 0, end_ = 0;
  int line_ = 1;
  bool first_block_ = true;
};

// What a parser of a log reads from in: the log, or the error that refused it.
template <class Parser>
ImportRead read_with(std::istream& in) {
  ImportRead read;
  try {
    read.log = Parser(in).read();
  } catch (const ImportFailure& f) {
    read.error = f.error;
  }
  return read;
}

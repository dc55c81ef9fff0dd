/*
 * Builds the raw text of the report mail: the header lines, then a multipart/mixed body with a
 * quoted-printable text part and an optional base64 attachment part, split by a boundary.
 * compose_mail drives the whole build. It takes the headers from mail_header_lines, the text from
 * mail_body_text and the attachment's Content-Disposition from attachment_disposition, then
 * encodes them with quoted_printable and base64_lines. The caller supplies the boundary and the
 * attachment bytes already read.
 */
#include "mail/mail_composer.h"

#include <cstdio>
#include <random>

namespace {

const char kHex[] = "0123456789ABCDEF";

// Encodes one line, without its line end, into out; width counts the characters on the current
// output line, so an escape is never split: with width 74, "=E9" moves whole to the next line.
void encode_line(const std::string& line, std::string& out) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    const bool last = i + 1 == line.size();
    std::string piece;
    // Blanks at a line's end would be lost on the way: they are encoded there.
    if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last)) {
      piece = static_cast<char>(c);
    } else {
      piece = {'=', kHex[c >> 4], kHex[c & 15]};
    }
    if (width + piece.size() > 75) {  // a soft break keeps lines within 76 characters
      out += "=\r\n";
      width = 0;
    }
    out += piece;
    width += piece.size();
  }
}

}  // namespace

std::string quoted_printable(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  // The <= test lets text that ends in CR LF still encode its empty last line, and lets empty text
  // give empty output.
  while (start <= text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      encode_line(text.substr(start), out);
      break;
    }
    encode_line(text.substr(start, end - start), out);
    out += "\r\n";
    start = end + 2;
  }
  return out;
}

std::string base64_lines(const std::string& bytes) {
  static const char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t width = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Packs up to three bytes into 24 bits; missing bytes stay zero, and their output characters
    // become "=". Two input bytes give three table characters and one "=".
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
    out += table[(n >> 18) & 63];
    out += table[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? table[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? table[n & 63] : '=';
    width += 4;
    // Nineteen groups of four characters make a full 76-character line.
    if (width == 76) {
      out += "\r\n";
      width = 0;
    }
  }
  if (width > 0) out += "\r\n";
  return out;
}

std::string new_boundary() {
  std::random_device random;
  char text[40];
  std::snprintf(text, sizeof text, "=_kova_%08x%08x", random(), random());
  return text;
}

std::string compose_mail(const MailMessage& m, const std::string& attached_bytes,
                         const std::string& boundary) {
  std::string out;
  for (const std::string& line : mail_header_lines(m)) out += line + "\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
  out += "--" + boundary + "\r\n";
  out += "Content-Type: text/plain; charset=windows-1252\r\n";
  out += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
  // The line end before a delimiter belongs to the delimiter, not to the text.
  out += quoted_printable(mail_body_text(m)) + "\r\n";
  // An empty path gives no attachment part, and attached_bytes is then ignored.
  if (!m.attachment.empty()) {
    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=windows-1252\r\n";
    out += attachment_disposition(file_name_part(m.attachment)) + "\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    out += base64_lines(attached_bytes) + "\r\n";
  }
  out += "--" + boundary + "--\r\n";
  return out;
}

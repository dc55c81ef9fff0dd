#include "refdata/download_check.h"

#include <vector>

#include "refdata/call_sign.h"
#include "model/io_error.h"
#include "model/session_fields.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "refdata/club_list.h"
#include "refdata/reference_limits.h"

namespace {

// Tags that open or mark a web page. A club list never holds one; "<NM>", the program's
// own entry for no club, is not among them.
constexpr std::string_view kTags[] = {"!DOCTYPE", "!--",  "?XML",  "HTML", "HEAD", "BODY",
                                      "TITLE",    "META", "SCRIPT", "STYLE", "LINK", "DIV",
                                      "SPAN",     "FORM", "INPUT", "TABLE", "P",    "A",
                                      "BR",       "IMG"};

bool ends_tag_name(char c) {
  return c == '>' || c == ' ' || c == '/' || c == '\t' || c == '\r' || c == '\n';
}

bool holds_markup(std::string_view bytes) {
  for (std::size_t lt = bytes.find('<'); lt != std::string_view::npos;
       lt = bytes.find('<', lt + 1)) {
    std::size_t name = lt + 1;
    if (name < bytes.size() && bytes[name] == '/') ++name;
    for (std::string_view tag : kTags) {
      if (name + tag.size() > bytes.size()) continue;
      if (text::upper_ascii(bytes.substr(name, tag.size())) != tag) continue;
      std::size_t after = name + tag.size();
      // "<!--" and "<!DOCTYPE" need nothing after them; a name must end there.
      if (tag == "!--" || after == bytes.size() || ends_tag_name(bytes[after])) return true;
    }
  }
  return false;
}

std::string too_large(const LanguageTexts& t) {
  return t.text(Txt::MsgDownloadTooLarge, {std::to_string(kMaxDownloadedListBytes)});
}

enum class LineShape { Blank, Entry, Foreign };

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// A letter of Windows-1252: ASCII, the accented Latin letters and Š Œ Ž š œ ž Ÿ.
bool is_letter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A || c == 0x8C || c == 0x8E ||
         c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

// Nothing but blanks after the characters the loader keeps.
bool fits(std::string_view line, std::size_t width) {
  return line.size() <= width || text::trim(line.substr(width)).empty();
}

LineShape club_line(std::string_view line) {
  const std::string name = text::trim(line);
  if (name.empty()) return LineShape::Blank;
  if (name == "<NM>") return LineShape::Entry;  // the program's own entry for no club
  for (char ch : line) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (!is_letter(c) && !is_digit(c) && c != ' ' && c != '\t' && c != '-')
      return LineShape::Foreign;
  }
  if (!fits(line, kClubNameLength)) return LineShape::Foreign;
  // Dashes alone name nothing, as for the loader.
  return Cle_club(line).empty() ? LineShape::Blank : LineShape::Entry;
}

// One call sign of the shape the log scores (F/G4ABC/P), within the characters read.
LineShape official_line(std::string_view line) {
  const std::string call = text::trim(line);
  if (call.empty()) return LineShape::Blank;
  return fits(line, kOfficialCallLength) && plausible_call(call) ? LineShape::Entry
                                                                  : LineShape::Foreign;
}

LineShape line_shape(ReferenceList list, std::string_view line) {
  return list == ReferenceList::Clubs ? club_line(line) : official_line(line);
}

// Whole lines: the shape looks beyond the characters the loaders keep.
std::vector<std::string> whole_lines(std::string_view bytes) {
  return reference_lines(bytes, std::string_view::npos);
}

// The line as the report quotes it: one line, cut where it grows long.
std::string quoted(std::string_view line) {
  constexpr std::size_t kShown = 24;
  std::string shown = text::one_line(text::cut(line, kShown));
  if (line.size() > kShown) shown += "...";
  return "\"" + shown + "\"";
}

}  // namespace

std::size_t list_entry_count(ReferenceList list, std::string_view bytes) {
  std::size_t n = 0;
  for (const std::string& line : whole_lines(bytes))
    n += line_shape(list, line) == LineShape::Entry;
  return n;
}

std::string download_refusal(ReferenceList list, std::string_view bytes,
                             std::size_t entries_in_place, const LanguageTexts& t) {
  if (bytes.size() > kMaxDownloadedListBytes) return too_large(t);
  if (bytes.find('\0') != std::string_view::npos) return t.text(Txt::MsgDownloadBinary);
  if (holds_markup(bytes)) return t.text(Txt::MsgDownloadWebPage);
  std::size_t entries = 0;
  for (const std::string& line : whole_lines(bytes)) {
    const LineShape shape = line_shape(list, line);
    if (shape == LineShape::Foreign)
      return (list == ReferenceList::Clubs ? t.Msg_maj_pas_clubs : t.Msg_maj_pas_indicatifs) +
             " " + quoted(line);
    entries += shape == LineShape::Entry;
  }
  if (entries == 0) return t.text(Txt::MsgUpdateEmptyList);
  // A list that loses most of its entries at once is a cut or a wrong file.
  if (entries * 4 < entries_in_place)
    return t.Msg_maj_liste_courte + " " + std::to_string(entries) + " / " +
           std::to_string(entries_in_place);
  return {};
}

std::string download_refusal_of_file(ReferenceList list, const std::string& path,
                                     const std::string& path_in_place, const LanguageTexts& t) {
  std::string bytes;
  try {
    bytes = text_file::read_all(path, kMaxDownloadedListBytes);
  } catch (const text_file::FileTooLarge&) {
    return too_large(t);
  } catch (const IoError& e) {
    return t.text(e);
  }
  std::size_t entries_in_place = 0;
  try {
    if (!path_in_place.empty())
      entries_in_place =
          list_entry_count(list, text_file::read_all(path_in_place, kMaxReferenceListBytes));
  } catch (const IoError&) {
    // A list in place that cannot be read gives no measure.
  }
  return download_refusal(list, bytes, entries_in_place, t);
}

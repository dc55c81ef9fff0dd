#include "refdata/download_check.h"

#include "model/io_error.h"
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

std::string too_large() {
  return "fichier trop volumineux (plus de " + std::to_string(kMaxDownloadedListBytes) +
         " octets)";
}

}  // namespace

std::string download_refusal(ReferenceList list, std::string_view bytes) {
  if (bytes.size() > kMaxDownloadedListBytes) return too_large();
  if (bytes.find('\0') != std::string_view::npos) return "fichier binaire (octets nuls)";
  if (holds_markup(bytes)) return "page web au lieu de la liste";
  std::size_t entries =
      list == ReferenceList::Clubs ? club_entry_count(bytes) : official_entry_count(bytes);
  if (entries == 0) return "liste vide";
  return {};
}

std::string download_refusal_of_file(ReferenceList list, const std::string& path) {
  std::string bytes;
  try {
    bytes = text_file::read_all(path, kMaxDownloadedListBytes);
  } catch (const text_file::FileTooLarge&) {
    return too_large();
  } catch (const IoError& e) {
    return e.what();
  }
  return download_refusal(list, bytes);
}

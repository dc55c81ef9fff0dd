#include "config/language.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "config/ini_file.h"
#include "config/language_keys.h"
#include "config/languages.h"
#include "model/code_page.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/text_util.h"
#include "model/operating_system.h"

namespace {

constexpr const char* kMissing = "?";

bool known_code(int code) { return code >= 0 && code <= 5; }

// The error the file layer gives for a folder it cannot enter.
KeyedText folder_error(const std::string& folder, const std::error_code& ec) {
  int err = ec ? ec.value() : ENOENT;
  return {Txt::MsgIoCannotOpenFolder,
          {std::to_string(err), text::shown_name(folder), std::strerror(err)}};
}

template <std::size_t N>
void read_section(const ini_file::Ini& ini, std::string_view section,
                  const std::array<LanguageKey, N>& keys,
                  std::map<std::string, std::string>& into) {
  const std::string name(section);
  for (const LanguageKey& k : keys) {
    const std::string key(k.key);
    into[key] = ini_file::text(ini, name.c_str(), key.c_str(),
                               k.key == kLabel5Key ? "" : kMissing);
  }
}

// A line of a file holds one line of text: a message's line breaks are written \n and \r.
std::string line_breaks(const std::string& text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    if (text[at] == '\\' && (next == 'n' || next == 'r')) {
      out += next == 'n' ? '\n' : '\r';
      ++at;
    } else {
      out += text[at];
    }
  }
  return out;
}

}  // namespace

std::string language_file_name(int code) { return std::string(language_of(code).file); }

std::string language_locale(int code) { return std::string(language_of(code).locale); }

bool Charge_langue(Session& s, LogView& view) {
  // Only an edited settings or work file holds another code; French is the program's own.
  if (!known_code(s.station.langue)) s.station.langue = 1;

  const std::string& folder = s.files.Dossier_langues;
  std::error_code ec;
  if (!std::filesystem::is_directory(os::to_path(folder), ec)) {
    view.showError(s.textes.text(folder_error(folder, ec)));
    return false;
  }

  // A missing or unreadable file reads as empty: every text takes its default.
  ini_file::Ini ini;
  ini_file::load(ini, folder + "/" + language_file_name(s.station.langue));

  LanguageTexts t;
  // A file whose letters Windows-1252 cannot hold says in which code page it is written.
  t.code_page = ini_file::integer(ini, "Langue", "CodePage", code_page::kWestern);
  if (!code_page::known(t.code_page)) t.code_page = code_page::kWestern;
  read_section(ini, kForm2Section, kForm2Keys, t.Form2);
  read_section(ini, kForm1Section, kForm1Keys, t.Form1);
  const std::string mail_section(kFormMailSection), mail_key(kFormMailKey);
  t.Form_mail_caption = ini_file::text(ini, mail_section.c_str(), mail_key.c_str(), kMissing);
  const std::string textes_section(kTextesSection);
  for (const MessageKey& m : kTextesKeys)
    t.*m.field = ini_file::text(ini, textes_section.c_str(), std::string(m.key).c_str(),
                                std::string(m.missing).c_str());

  t.program.reserve(kTxtCount);
  t.program_default.reserve(kTxtCount);
  for (const ProgramText& p : kProgramTexts) {
    // A key the file lacks takes its French text, which is Windows-1252 whatever the file's
    // code page: it is told apart so that it is shown as what it is.
    static constexpr char kLacking[] = "\x01";
    std::string text = ini_file::text(ini, std::string(p.section).c_str(),
                                      std::string(p.key).c_str(), kLacking);
    t.program_default.push_back(text == kLacking);
    t.program.push_back(line_breaks(text == kLacking ? std::string(p.french) : text));
  }

  s.textes = std::move(t);
  s.display.Label3 = s.textes.Form1[std::string(kModeIndicatorKey)];
  // The clock's status line is made again in the new language, not at its next tick.
  s.display.Label2.clear();
  view.stateChanged();
  return true;
}

bool choose_language(Session& s, LogView& view, int code) {
  s.station.langue = code;
  return Charge_langue(s, view);
}

std::vector<TextSpan> language_text_spans(const LanguageTexts& t, const std::string& shown) {
  std::vector<std::string> texts;
  // A text with "%1"... stands in pieces around the names and numbers put in.
  auto consider = [&](const std::string& text) {
    auto beyond_ascii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    std::size_t from = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
      const bool value = at + 1 < text.size() && text[at] == '%' && text[at + 1] >= '1' &&
                         text[at + 1] <= '9';
      if (!value && at < text.size()) continue;
      const std::string piece = text.substr(from, at - from);
      if (std::any_of(piece.begin(), piece.end(), beyond_ascii)) texts.push_back(piece);
      from = at + 2;
      ++at;
    }
  };
  for (const auto* section : {&t.Form2, &t.Form1})
    for (const auto& [key, text] : *section) consider(text);
  consider(t.Form_mail_caption);
  for (const MessageKey& m : kTextesKeys) consider(t.*m.field);
  for (std::size_t i = 0; i < t.program.size(); ++i)
    if (i >= t.program_default.size() || !t.program_default[i]) consider(t.program[i]);

  std::vector<TextSpan> spans;
  for (std::size_t at = 0; at < shown.size();) {
    std::size_t longest = 0;
    for (const std::string& text : texts)
      if (text.size() > longest && shown.compare(at, text.size(), text) == 0)
        longest = text.size();
    if (longest == 0) {
      ++at;
      continue;
    }
    spans.push_back({at, longest});
    at += longest;
  }
  return spans;
}

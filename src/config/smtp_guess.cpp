/*
 * Guesses the mail server, port and security from the sender address, using a semicolon table
 * beside the program. Edit_emailChange takes the domain key of the address and looks it up with
 * find_smtp. When the operator has typed a server or port, it only takes the address. Smtp_saisi
 * sets or clears that typed flag, so the guess resumes once both fields are blank again.
 */
#include "config/smtp_guess.h"

#include "model/io_error.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"

std::string smtp_domain_key(const std::string& address) {
  auto at = address.find('@');
  if (at == std::string::npos) return {};
  auto dot = address.find('.', at + 1);
  if (dot == std::string::npos) return {};
  return address.substr(at + 1, dot - at - 1);
}

namespace {

// Fills server, port and security from the first line keyed `key`; leaves them when none is.
void find_smtp(const std::vector<std::string>& lines, const std::string& key, std::string& server,
               std::string& port, std::string& security) {
  for (std::size_t i = 1; i < lines.size(); ++i) {  // line 0 is the header
    const std::string& line = lines[i];
    auto first = line.find(';');
    // A line without ";" has an empty key and nothing else.
    if ((first == std::string::npos ? std::string() : line.substr(0, first)) != key) continue;
    if (first != std::string::npos) {
      auto second = line.find(';', first + 1);
      // The server is kept as written, while port and security are trimmed; a line "key;srv" sets
      // only the server.
      server = line.substr(first + 1,
                           second == std::string::npos ? std::string::npos : second - first - 1);
      if (second != std::string::npos) {
        const auto third = line.find(';', second + 1);
        port = text::trim(line.substr(second + 1, third == std::string::npos
                                                      ? std::string::npos
                                                      : third - second - 1));
        if (third != std::string::npos) security = text::trim(line.substr(third + 1));
      }
    }
    return;
  }
}

}  // namespace

void Edit_emailChange(Session& s, LogView& view) {
  StartControls& ctl = s.start;
  if (ctl.smtp_typed) {
    if (ctl.Edit_email.find('@') != std::string::npos) s.station.email_envoi = ctl.Edit_email;
    return;
  }
  // These are cleared first, so an address with no table line leaves no earlier guess behind.
  ctl.Edit_smtp.clear();
  ctl.Edit_port.clear();
  ctl.Smtp_securite.clear();
  if (ctl.Edit_email.find('@') == std::string::npos) return;
  std::vector<std::string> lines;
  try {
    lines = text_file::read_lines(s.files.Dossier_programme + kSmtpTableFile, kMaxSmtpTableBytes);
  } catch (const IoError& e) {
    view.showError(s.textes.text(e));
    return;
  }
  find_smtp(lines, smtp_domain_key(ctl.Edit_email), ctl.Edit_smtp, ctl.Edit_port,
            ctl.Smtp_securite);
  s.station.email_envoi = ctl.Edit_email;
  s.station.smtp = ctl.Edit_smtp;
  s.station.port = ctl.Edit_port;
}

void Smtp_saisi(Session& s) {
  StartControls& ctl = s.start;
  ctl.smtp_typed = !text::trim(ctl.Edit_smtp).empty() || !text::trim(ctl.Edit_port).empty();
  ctl.Smtp_securite.clear();  // the usual one of the port, until chosen in the mail window
  s.station.smtp = ctl.Edit_smtp;
  s.station.port = ctl.Edit_port;
}

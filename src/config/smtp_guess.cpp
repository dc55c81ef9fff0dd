#include "config/smtp_guess.h"

#include "model/io_error.h"
#include "model/log_view.h"
#include "model/session.h"
#include "model/text_file.h"
#include "model/text_util.h"

std::string smtp_domain_key(const std::string& address) {
  auto at = address.find('@');
  if (at == std::string::npos) return {};
  auto dot = address.find('.', at + 1);
  if (dot == std::string::npos) return {};
  return address.substr(at + 1, dot - at - 1);
}

void Edit_emailChange(Session& s, LogView& view) {
  StartControls& ctl = s.start;
  ctl.Edit_smtp.clear();
  ctl.Edit_port.clear();
  if (ctl.Edit_email.find('@') == std::string::npos) return;
  std::string key = smtp_domain_key(ctl.Edit_email);
  std::vector<std::string> lines;
  try {
    lines = text_file::read_lines(s.files.Dossier_programme + "SMTP.csv");
  } catch (const IoError& e) {
    view.showError(e.what());
    return;
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    auto first = line.find(';');
    if (line.substr(0, first) != key) continue;
    if (first != std::string::npos) {
      auto second = line.find(';', first + 1);
      ctl.Edit_smtp = line.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                         : second - first - 1);
      if (second != std::string::npos) ctl.Edit_port = text::trim(line.substr(second + 1));
    }
    break;
  }
  s.station.email_envoi = ctl.Edit_email;
  s.station.smtp = ctl.Edit_smtp;
  s.station.port = ctl.Edit_port;
}

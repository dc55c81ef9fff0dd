#include "mail/smtp_security.h"

#include "model/text_util.h"

SmtpSecurity security_for_port(int port) {
  if (port == 465) return SmtpSecurity::Tls;
  if (port == 587) return SmtpSecurity::StartTls;
  return SmtpSecurity::None;
}

std::string security_label(SmtpSecurity security) {
  switch (security) {
    case SmtpSecurity::StartTls: return "STARTTLS (port 587)";
    case SmtpSecurity::Tls: return "TLS (port 465)";
    case SmtpSecurity::None: break;
  }
  return "Aucune (port 25)";
}

std::string security_name(SmtpSecurity security) {
  switch (security) {
    case SmtpSecurity::StartTls: return "starttls";
    case SmtpSecurity::Tls: return "tls";
    case SmtpSecurity::None: break;
  }
  return "aucune";
}

SmtpSecurity security_from_name(const std::string& name, int port) {
  std::string word = text::trim(name);
  for (char& c : word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (SmtpSecurity s : {SmtpSecurity::None, SmtpSecurity::StartTls, SmtpSecurity::Tls})
    if (word == security_name(s)) return s;
  return security_for_port(port);
}

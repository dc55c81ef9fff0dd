/*
 * Maps each SmtpSecurity value to the word kept in files and the label shown in the mail window
 * through one table. It also picks a value from a stored word, or from a port when the word is
 * unknown.
 */
#include "mail/smtp_security.h"

#include "model/text_util.h"

namespace {

// Each choice with its word in the files and its name in the mail window.
struct Choice {
  SmtpSecurity security;
  const char* name;
  const char* label;
};
constexpr Choice kChoices[] = {
    {SmtpSecurity::None, "aucune", "Aucune (port 25)"},
    {SmtpSecurity::StartTls, "starttls", "STARTTLS (port 587)"},
    {SmtpSecurity::Tls, "tls", "TLS (port 465)"},
};

const Choice& choice(SmtpSecurity security) {
  for (const Choice& c : kChoices)
    if (c.security == security) return c;
  // A value not in the table gets the first entry, "aucune".
  return kChoices[0];
}

}  // namespace

SmtpSecurity security_for_port(int port) {
  if (port == 465) return SmtpSecurity::Tls;
  if (port == 587) return SmtpSecurity::StartTls;
  return SmtpSecurity::None;
}

std::string security_label(SmtpSecurity security) { return choice(security).label; }

std::string security_name(SmtpSecurity security) { return choice(security).name; }

SmtpSecurity security_from_name(const std::string& name, int port) {
  std::string word = text::trim(name);
  for (char& c : word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const Choice& c : kChoices)
    if (word == c.name) return c.security;
  return security_for_port(port);
}

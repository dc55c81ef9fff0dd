#pragma once
#include <string>

// How the connection to the SMTP server is protected.
enum class SmtpSecurity {
  None,      // plain text, the old port 25
  StartTls,  // plain connection upgraded before the login (port 587)
  Tls,       // encrypted from the first byte (port 465)
};

// The name the mail window gives a choice: "Aucune (port 25)", "STARTTLS (port 587)",
// "TLS (port 465)".
std::string security_label(SmtpSecurity security);

// The usual choice for a port: 465 TLS, 587 STARTTLS, any other none.
SmtpSecurity security_for_port(int port);
// The word kept in the settings and SMTP.csv: "aucune", "starttls", "tls".
std::string security_name(SmtpSecurity security);
// Reads such a word (any case, blanks around); nothing known gives the port's choice.
SmtpSecurity security_from_name(const std::string& name, int port);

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

// Why a login is never sent over a connection without encryption, naming the encrypted
// choices as the mail window does: the French text, which a language file translates
// (section TEXTES, key Msg_mot_de_passe_en_clair).
inline constexpr const char* kLoginInClear =
    "Le mot de passe n'est jamais envoy\xE9 sans chiffrement : avec la s\xE9" "curit\xE9 "
    "\xAB Aucune (port 25) \xBB, il passerait en clair sur le r\xE9seau. Choisissez "
    "\xAB STARTTLS (port 587) \xBB ou \xAB TLS (port 465) \xBB, ou videz le mot de passe pour "
    "un serveur qui accepte les messages sans identification. Rien n'a \xE9t\xE9 envoy\xE9.";

// The usual choice for a port: 465 TLS, 587 STARTTLS, any other none.
SmtpSecurity security_for_port(int port);
// The word kept in the settings and SMTP.csv: "aucune", "starttls", "tls".
std::string security_name(SmtpSecurity security);
// Reads such a word (any case, blanks around); nothing known gives the port's choice.
SmtpSecurity security_from_name(const std::string& name, int port);

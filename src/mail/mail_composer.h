#pragma once
#include <string>

#include "mail/mail_message.h"

// The whole message as it goes to the server (lines ended by CR LF): the header lines,
// then a multipart/mixed body of the plain text (quoted-printable) and, when given, the
// attached file (base64, Windows-1252 declared, its name per RFC 2231 where needed).
// boundary: a text found in none of the parts. Throws MailError as mail_header_lines does.
std::string compose_mail(const MailMessage& m, const std::string& attached_bytes,
                         const std::string& boundary);
// A fresh boundary: base64 and quoted-printable text never holds "=_" followed by these.
std::string new_boundary();
// Quoted-printable of CR LF separated text, lines at most 76 characters.
std::string quoted_printable(const std::string& text);
// Base64 in lines of 76 characters, each ended by CR LF.
std::string base64_lines(const std::string& bytes);

#pragma once
#include <cstddef>
#include <string>

class LogView;
struct Session;

// The SMTP table beside the program: a header line, then "domain key;server;port".
inline constexpr const char* kSmtpTableFile = "SMTP.csv";
// It holds a line per mail provider; a larger file is reported and not read.
inline constexpr std::size_t kMaxSmtpTableBytes = 1u << 20;

// Domain key of an address: the text after its first "@" up to the next "."; empty
// when no "." follows that "@" (and when there is no "@").
std::string smtp_domain_key(const std::string& address);
// On every change of Edit_email: unless the operator typed the server or port, empties
// Edit_smtp and Edit_port, then, for an address with "@", fills them (and the security
// choice) from the first table line whose key equals the domain key; copies address,
// server and port into the station record.
void Edit_emailChange(Session& s, LogView& view);
// The operator typed into Edit_smtp or Edit_port: those now win over the table's guess
// (until both are emptied), the security follows the port, and the station takes them.
void Smtp_saisi(Session& s);

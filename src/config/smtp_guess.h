#pragma once
#include <string>

class LogView;
struct Session;

// Domain key of an address: the text after the first "@" up to the next "."; empty
// when no "." follows. nullopt-like empty result also when there is no "@" (see has_at).
std::string smtp_domain_key(const std::string& address);
// Guesses the SMTP server and port from the e-mail address and the SMTP table.
void Edit_emailChange(Session& s, LogView& view);

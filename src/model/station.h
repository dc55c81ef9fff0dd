#pragma once
#include <string>

// The station and operator data, filled by the start window and the work file.
struct Station {
  std::string indicatif;    // station callsign
  std::string operateur;    // operator callsign
  std::string nom;          // surname
  std::string prenom;       // first name
  std::string club;         // club name without "-"
  std::string nr_club;      // membership number
  std::string classe;       // whole category item text
  std::string rue;
  std::string ville;
  std::string zip;
  std::string pays;
  std::string email;        // line 46 of the last loaded work file
  std::string email_envoi;  // trimmed address used for sending
  std::string smtp;
  std::string port;
  std::string dxcc;
  std::string continent;
  int decalage_utc_minutes = 0;  // added to local time to get UTC (-330 in UTC+5:30)
  int langue = 1;           // 0/1 French, 2 English, 3 German, 4 Dutch, 5 Hungarian
};

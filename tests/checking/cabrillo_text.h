#pragma once
// A received Cabrillo log written by hand: its header (a call, when given, and category B),
// then "QSO: 1830 CW " before each of the lines given.
#include <string>
#include <vector>

inline std::string cabrillo_text(const std::string& call, const std::vector<std::string>& qsos) {
  std::string text = "START-OF-LOG: 3.0\r\n";
  if (!call.empty()) text += "CALLSIGN: " + call + "\r\n";
  text += "CATEGORY: B: KOVA 10W< P <150W\r\nCLUB: ABC\r\n";
  for (const std::string& q : qsos) text += "QSO: 1830 CW " + q + "\r\n";
  return text + "END-OF-LOG:\r\n";
}

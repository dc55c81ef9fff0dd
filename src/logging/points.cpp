#include "refdata/call_sign.h"
#include "logging/score.h"
#include "session/session.h"
#include "session/country_lookup.h"
#include "refdata/country_table.h"

std::string Points_contact(Session& s, const std::string& call) {
  Cherche_DXCC(s, call);  // for the status line only
  return points_of_call(s, call);
}

std::string points_of_call(const Session& s, const std::string& call) {
  if (call.empty()) return {};
  if (!plausible_call(call)) return {};  // not scored until corrected
  for (const std::string& official : s.refs.Liste_officiels)
    if (official == call) return "10";
  const Pays* found = s.refs.Table_pays.find_call(call);
  const std::string p = found ? found->dxcc : std::string();
  if (p == s.station.dxcc) return "1";
  // A call the table does not know has no continent: it never counts as the own one.
  std::string k = Continent_DXCC(s, p);
  if (!k.empty() && k == s.station.continent) return "2";
  return "5";
}

void Calcule_points(Session& s, const std::string& call) {
  QsoTable& g = s.Grille;
  g.setCell(QsoTable::Pts, g.row(), Points_contact(s, call));
}

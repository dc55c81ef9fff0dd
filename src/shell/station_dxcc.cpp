#include "shell/station_dxcc.h"

#include "model/session.h"

void Cherche_DXCC_station(Session& s, const std::string& call) {
  // FIXME(setup): the country table's lookups are not on this branch yet.
  (void)call;
  s.station.dxcc.clear();
  s.station.continent.clear();
}

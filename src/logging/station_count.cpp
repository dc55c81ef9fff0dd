/*
 * Sets the station's DXCC entity and continent from its call sign, empty when the call is empty or
 * unknown, then recounts the whole log.
 */
#include "logging/station_count.h"

#include "logging/score.h"
#include "refdata/country_table.h"
#include "session/country_lookup.h"
#include "session/session.h"

void count_log_of_its_station(Session& s) {
  Station& st = s.station;
  const Pays* found = st.indicatif.empty() ? nullptr : s.refs.Table_pays.find_call(st.indicatif);
  st.dxcc = found ? found->dxcc : std::string();
  st.continent = Continent_DXCC(s, st.dxcc);
  Recompte(s);
}

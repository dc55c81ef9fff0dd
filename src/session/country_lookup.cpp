/*
 * Wraps the session's country table: it loads CTY.DAT, which also fills the start window's entity
 * list, and it looks up callsigns and prefixes, reporting the result in the status line.
 */
#include "session/country_lookup.h"

#include <iterator>

#include "session/session.h"
#include "refdata/country_table.h"

void Charge_CTY(Session& s, std::string_view bytes) {
  s.refs.Table_pays.load(bytes, s.start.ComboBox_DXCC_items);
}

void Charge_CTY(Session& s, std::istream& in) {
  // Reads the whole stream into one string, then parses it as the byte overload does.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Charge_CTY(s, bytes);
}

std::string Cherche_DXCC(Session& s, const std::string& call) {
  if (call.empty()) return {};
  const Pays* p = s.refs.Table_pays.find_call(call);
  if (!p) {
    s.display.Statictext1 = s.textes.text(Txt::MsgDxccNotFound);
    return {};
  }
  s.display.Statictext1 = p->nom_pays + " / " + p->dxcc + " / " + p->continent;
  return p->dxcc;
}

std::string Continent_DXCC(const Session& s, const std::string& prefix) {
  return std::string(s.refs.Table_pays.continent_of(prefix));
}

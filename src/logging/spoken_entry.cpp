/*
 * Builds the sentences and labels a screen reader speaks, using one table of texts per language.
 * The table is indexed by the Text enum. Helper functions join the parts with commas and fill the
 * "%" marks. spoken_after_call reads a row's cells, and spoken_score and spoken_matches read the
 * session totals and the strip. announce appends each sentence to the display's spoken text.
 */
#include "logging/spoken_entry.h"

#include "refdata/call_sign.h"
#include "logging/score.h"
#include "model/localized_text.h"
#include "session/session.h"
#include "refdata/country_table.h"

namespace {

using C = QsoTable::Column;

// Every language row lists its strings in this order. QsoLog to Worked follow SpokenLabel's order,
// so spoken_label can add its value to QsoLog.
enum Text : std::size_t {
  Dupe,
  PointOne,
  PointMany,
  Name,
  Club,
  Number,
  FromHistory,
  UnknownClub,
  UnknownCountry,
  Score,
  Row,
  Matches,
  QsoLog,
  PartialCalls,
  SayScore,
  SayMatches,
  Worked,
  FirstColumn,  // then one text a grid column, in QsoTable::Column order
  kTexts = FirstColumn + QsoTable::kColumns,
};

// Indexed by language code - 1, then by Text.
const LocalizedTexts<kTexts> kSpoken{{
    // French
    {{"DOUBLON", "%1 point", "%1 points", "nom %1", "club %1", "num\xE9ro %1",
      "repris de l'historique", "club %1 inconnu", "pays inconnu",
      "score %1 : %2, %3 multiplicateurs", "QSO %1", "indicatifs connus : %1", "Journal des QSO",
      "Indicatifs partiels", "Dire le score", "Dire les indicatifs partiels",
      "contact\xE9", "Jour", "Heure",
      "Num\xE9ro de QSO", "Indicatif", "RST re\xE7u", "Nom", "Club", "Num\xE9ro de club",
      "Points", "Multiplicateur"}},
    // English
    {{"DUPE", "%1 point", "%1 points", "name %1", "club %1", "number %1",
      "from the call history", "unknown club %1", "unknown country",
      "score %1: %2, %3 multipliers", "QSO %1", "matches: %1", "QSO log", "Partial calls", "Say the score", "Say the partial calls", "worked",
      "Day", "Time", "QSO number",
      "Call", "RST received", "Name", "Club", "Club number", "Points", "Multiplier"}},
    // German
    {{"DOPPELT", "%1 Punkt", "%1 Punkte", "Name %1", "Club %1", "Nummer %1",
      "aus der Rufzeichen-Historie", "unbekannter Club %1", "Land unbekannt",
      "Ergebnis %1: %2, %3 Multiplikatoren", "QSO %1", "Treffer: %1", "QSO-Log", "Teilrufzeichen", "Ergebnis ansagen", "Teilrufzeichen ansagen",
      "gearbeitet", "Tag", "Zeit",
      "QSO-Nummer", "Rufzeichen", "RST empfangen", "Name", "Club", "Clubnummer", "Punkte",
      "Multiplikator"}},
    // Dutch
    {{"DUBBEL", "%1 punt", "%1 punten", "naam %1", "club %1", "nummer %1",
      "uit de roepnaamhistorie", "onbekende club %1", "onbekend land",
      "score %1: %2, %3 multipliers", "QSO %1", "treffers: %1", "QSO-log", "Deelroepnamen", "Score uitspreken", "Deelroepnamen uitspreken",
      "gewerkt", "Dag", "Tijd", "QSO-nummer",
      "Roepnaam", "RST ontvangen", "Naam", "Club", "Clubnummer", "Punten", "Multiplier"}},
    // Hungarian: the letters Windows-1252 lacks are written without their double accent
    {{"DUPLIK\xC1LT", "%1 pont", "%1 pont", "n\xE9v %1", "klub %1", "sz\xE1m %1",
      "az el\xF6zm\xE9nyekb\xF6l", "ismeretlen klub: %1", "ismeretlen orsz\xE1g",
      "eredm\xE9ny %1: %2, %3 szorz\xF3", "QSO %1", "tal\xE1latok: %1", "QSO napl\xF3", "R\xE9szleges h\xEDv\xF3jelek",
      "Eredm\xE9ny felolvas\xE1sa",
      "R\xE9szleges h\xEDv\xF3jelek felolvas\xE1sa", "megvan", "Nap", "Id\xF6",
      "QSO sorsz\xE1m", "H\xEDv\xF3jel", "Vett RST", "N\xE9v", "Klub", "Klubsz\xE1m", "Pont",
      "Szorz\xF3"}},
}};

std::string text(int langue, Text which, const std::string& value = {}) {
  return localized_text(kSpoken, langue, which, value);
}

// "1 point", "12 points"; French counts 0 as one.
std::string points(int langue, const std::string& count) {
  // Codes 2 to 5 use the plural for "0", and French uses the singular, so English says "0 points"
  // and French says "0 point".
  const bool french = langue < 2 || langue > 5;
  const bool one = count == "1" || (french && count == "0");
  return text(langue, one ? PointOne : PointMany, count);
}

void replace(std::string& in, const char* mark, const std::string& value) {
  // Replaces only the first mark. The count of 2 is the length of "%2" or "%3", and a missing mark
  // leaves the text unchanged.
  if (auto at = in.find(mark); at != std::string::npos) in.replace(at, 2, value);
}

// Empty parts are skipped, so a missing value leaves no stray ", ".
void add(std::string& sentence, const std::string& part) {
  if (part.empty()) return;
  if (!sentence.empty()) sentence += ", ";
  sentence += part;
}

// A trailing '*' marks a club that the club list lacks.
bool unknown_club(const std::string& club) { return !club.empty() && club.back() == '*'; }

}  // namespace

std::string spoken_column(int langue, int column) {
  // An out-of-range column gives an empty name.
  if (column < 0 || column >= QsoTable::kColumns) return {};
  return text(langue, static_cast<Text>(FirstColumn + column));
}

std::string spoken_label(int langue, SpokenLabel which) {
  return text(langue, static_cast<Text>(QsoLog + static_cast<std::size_t>(which)));
}

std::string spoken_row(int langue, const std::string& qso_nr) { return text(langue, Row, qso_nr); }

std::string spoken_after_call(const Session& s, int row, const std::vector<int>& filled,
                              bool from_history) {
  const QsoTable& g = s.Grille;
  const int langue = s.station.langue;
  const std::string& call = g.cell(C::Call, row);
  std::string sentence = call;
  // For a duplicate, the sentence is only the call, the duplicate word and zero points, for
  // example "F5ABC, DUPE, 0 points".
  if (g.cell(C::Mul, row).find("DUPE") != std::string::npos) {
    add(sentence, text(langue, Dupe));
    add(sentence, points(langue, "0"));
    return sentence;
  }
  for (int col : filled) {
    const std::string& value = g.cell(col, row);
    // An unknown club is not spoken here, because the unknown-club sentence below names it once.
    if (value.empty() || (col == C::Club && unknown_club(value))) continue;
    // Every filled column other than Name and Club is spoken with the number text.
    add(sentence, text(langue, col == C::Name ? Name : col == C::Club ? Club : Number, value));
  }
  if (from_history) add(sentence, text(langue, FromHistory));
  if (unknown_club(g.cell(C::Club, row)))
    add(sentence, spoken_unknown_club(langue, g.cell(C::Club, row)));
  // Only a call shaped like a callsign gets a country: the table's name, or the unknown-country
  // text.
  if (plausible_call(call)) {
    const Pays* country = s.refs.Table_pays.find_call(call);
    add(sentence, country ? country->nom_pays : text(langue, UnknownCountry));
  }
  const std::string& pts = g.cell(C::Pts, row);
  if (!pts.empty()) add(sentence, points(langue, pts));
  return sentence;
}

std::string spoken_unknown_club(int langue, const std::string& club) {
  std::string name = club;
  while (!name.empty() && name.back() == '*') name.pop_back();
  return text(langue, UnknownClub, name);
}

std::string spoken_score(const Session& s) {
  const int langue = s.station.langue;
  std::string sentence =
      text(langue, Score, std::to_string(saturating_mul(s.log.Total_pts, s.log.Total_multis)));
  replace(sentence, "%2", points(langue, std::to_string(s.log.Total_pts)));
  replace(sentence, "%3", std::to_string(s.log.Total_multis));
  return sentence;
}

std::string spoken_matches(const Session& s) {
  const std::vector<std::string>& calls = s.display.Calls_Partiels;
  // With no matches the count "0" is spoken in place of a list.
  if (calls.empty()) return text(s.station.langue, Matches, "0");
  std::string list;
  for (const std::string& call : calls) add(list, call);
  return text(s.station.langue, Matches, list);
}

void announce(Session& s, const std::string& sentence) {
  if (sentence.empty()) return;
  std::string& spoken = s.display.spoken;
  // Sentences of one key are separated by ". ", and spoken_count counts each sentence added.
  if (!spoken.empty()) spoken += ". ";
  spoken += sentence;
  ++s.display.spoken_count;
}

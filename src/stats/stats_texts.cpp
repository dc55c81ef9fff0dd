/*
 * Looks up the texts of the live rate and the statistics window by language and fills in their
 * numbered placeholders. The table holds one row per language, and each row has one string per
 * StatsText in the enum's order, written as Windows-1252 bytes. stats_text takes the pattern from
 * the table through localized_text, then substitutes the caller's values in a single left-to-right
 * pass.
 */
#include "stats/stats_texts.h"

#include "model/localized_text.h"

namespace {

// Each language row must hold exactly this many strings, one per StatsText before kCount. A text
// added to the enum therefore needs a string at the same position in every row.
constexpr std::size_t kTexts = static_cast<std::size_t>(StatsText::kCount);

// Indexed by language code - 1, then by StatsText.
const LocalizedTexts<kTexts> kStatsTexts{{
    // French
    {{
        "Cadence : 10 min %1/h, 60 min %2/h, dernier QSO il y a %3",
        "Cadence \xE0 %3 : 10 min %1/h, 60 min %2/h",
        "Statistiques",
        "QSO",
        "Doublons",
        "Points",
        "Nouv. multis",
        "Multis",
        "Score",
        "Meilleure cadence sur 10 min : %1/h \xE0 partir de %2",
        "Meilleure cadence sur 60 min : %1/h \xE0 partir de %2",
        "Jour",
        "Heure UTC",
        "Total du %1",
        "&Enregistrer l'image",
        "&Fermer",
        "Image enregistr\xE9" "e : %1",
        "L'image n'a pas pu \xEAtre enregistr\xE9" "e : %1",
        "QSO par 10 min",
        "Enregistrez d'abord le journal : l'image se place \xE0 c\xF4t\xE9 du fichier de travail.",
    }},
    // English
    {{
        "Rate: 10 min %1/h, 60 min %2/h, last QSO %3 ago",
        "Rate at %3: 10 min %1/h, 60 min %2/h",
        "Statistics",
        "Contacts",
        "Dupes",
        "Points",
        "New mults",
        "Multipliers",
        "Score",
        "Best 10-minute rate: %1/h from %2",
        "Best 60-minute rate: %1/h from %2",
        "Day",
        "UTC hour",
        "Total of %1",
        "&Save the picture",
        "&Close",
        "Picture saved: %1",
        "The picture could not be saved: %1",
        "Contacts per 10 min",
        "Save the log first: the picture goes beside the work file.",
    }},
    // German
    {{
        "Rate: 10 Min. %1/h, 60 Min. %2/h, letztes QSO vor %3",
        "Rate um %3: 10 Min. %1/h, 60 Min. %2/h",
        "Statistik",
        "QSOs",
        "Doppelte",
        "Punkte",
        "Neue Multis",
        "Multis",
        "Ergebnis",
        "Beste 10-Minuten-Rate: %1/h ab %2",
        "Beste 60-Minuten-Rate: %1/h ab %2",
        "Tag",
        "UTC-Stunde",
        "Summe %1",
        "Bild &speichern",
        "S&chlie\xDF" "en",
        "Bild gespeichert: %1",
        "Das Bild konnte nicht gespeichert werden: %1",
        "QSOs pro 10 Min.",
        "Speichern Sie zuerst das Log: das Bild kommt neben die Arbeitsdatei.",
    }},
    // Dutch
    {{
        "Tempo: 10 min %1/u, 60 min %2/u, laatste QSO %3 geleden",
        "Tempo om %3: 10 min %1/u, 60 min %2/u",
        "Statistieken",
        "QSO's",
        "Dubbele",
        "Punten",
        "Nieuwe multi's",
        "Multi's",
        "Score",
        "Beste 10-minutentempo: %1/u vanaf %2",
        "Beste 60-minutentempo: %1/u vanaf %2",
        "Dag",
        "UTC-uur",
        "Totaal %1",
        "Afbeelding &opslaan",
        "&Sluiten",
        "Afbeelding opgeslagen: %1",
        "De afbeelding kon niet worden opgeslagen: %1",
        "QSO's per 10 min",
        "Sla eerst het log op: de afbeelding komt naast het werkbestand.",
    }},
    // Hungarian: the letters Windows-1252 lacks are written without their double accent
    {{
        "Temp\xF3: 10 perc %1/\xF3ra, 60 perc %2/\xF3ra, utols\xF3 QSO %3 \xF3ta",
        "Temp\xF3 %3-kor: 10 perc %1/\xF3ra, 60 perc %2/\xF3ra",
        "Statisztika",
        "QSO",
        "Duplik\xE1lt",
        "Pontok",
        "\xDAj szorz\xF3k",
        "Szorz\xF3k",
        "Pontsz\xE1m",
        "Legjobb 10 perces temp\xF3: %1/\xF3ra, kezdete %2",
        "Legjobb 60 perces temp\xF3: %1/\xF3ra, kezdete %2",
        "Nap",
        "UTC \xF3ra",
        "%1 \xF6sszesen",
        "K\xE9p &ment\xE9se",
        "&Bez\xE1r\xE1s",
        "K\xE9p elmentve: %1",
        "A k\xE9pet nem siker\xFClt menteni: %1",
        "QSO 10 percenk\xE9nt",
        "El\xF6sz\xF6r mentse a napl\xF3t: a k\xE9p a munkaf\xE1jl mell\xE9 ker\xFCl.",
    }},
}};

}  // namespace

// Only the single character after a '%' is read as the placeholder digit, so "%10" is taken as %1
// followed by a literal "0".
std::string stats_text(int langue, StatsText which, const std::vector<std::string>& values) {
  const std::string pattern =
      localized_text(kStatsTexts, langue, static_cast<std::size_t>(which), "%1");
  // One pass, so that a value holding "%2" stays as it is.
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The digit after '%' becomes a zero-based index: "%2" gives 1. A character below '1', such as
    // '0' or a space, gives a negative difference that wraps to a huge size_t, so it fails the
    // range test below.
    const std::size_t n = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : 9;
    // A placeholder with no matching value is copied literally: "%3" with two values stays "%3".
    if (pattern[i] == '%' && n < values.size()) {
      text += values[n];
      // Skips the digit just replaced, so it is not copied after the value.
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

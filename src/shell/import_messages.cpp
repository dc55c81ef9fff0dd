#include "shell/import_messages.h"

#include "model/localized_text.h"

namespace {

enum Message : std::size_t {
  NotALog,
  BinaryData,
  BadTag,
  LengthPastEnd,
  TruncatedRecord,
  TruncatedLog,
  TooManyRecords,
  NoContact,
  Unreadable,
  Exists,
  Summary,  // %1 imported, then the left-out and duplicate counts as %2 and %3
  LeftOutTitle,
  NoCall,
  BadDate,
  BadTime,
  OtherBandOrMode,
  OutsideDays,
  Line,  // %1: the line number, before a reason
  Command,
  ChooseLog,
  ChooseNewFile,
  kMessages
};

// Indexed by language code - 1, then by Message.
const LocalizedTexts<kMessages> kTexts{{
    // French
    {{
        "Ce fichier n'est ni un fichier ADIF ni un journal Cabrillo (ligne %1). Rien n'est "
            "import\xE9.",
        "Ce fichier contient des donn\xE9" "es binaires (ligne %1) : ce n'est pas un journal. "
            "Rien n'est import\xE9.",
        "Balise ADIF illisible ligne %1. Rien n'est import\xE9.",
        "La longueur du champ ADIF de la ligne %1 d\xE9passe la fin du fichier : fichier "
            "tronqu\xE9. Rien n'est import\xE9.",
        "L'enregistrement ADIF commenc\xE9 ligne %1 n'a pas de fin <EOR> : fichier "
            "tronqu\xE9. Rien n'est import\xE9.",
        "Le journal Cabrillo s'arr\xEAte ligne %1 sans END-OF-LOG: : fichier tronqu\xE9. "
            "Rien n'est import\xE9.",
        "Trop d'enregistrements (ligne %1) : un journal en compte au plus 100000. Rien n'est "
            "import\xE9.",
        "Ce journal ne contient aucun contact \xE0 importer.",
        "Ce fichier ne peut pas \xEAtre lu.",
        "Le fichier %1 existe d\xE9j\xE0 : l'import ne le remplace pas.",
        "%1 QSO import\xE9s, %2 laiss\xE9s de c\xF4t\xE9, %3 doublons",
        "Laiss\xE9s de c\xF4t\xE9 :",
        "pas d'indicatif",
        "pas de date lisible",
        "pas d'heure lisible",
        "autre bande ou autre mode",
        "hors des jours du concours",
        "ligne %1 : ",
        "Importer un &journal ADIF ou Cabrillo...",
        "Journal \xE0 importer",
        "Nouveau fichier de travail",
    }},
    // English
    {{
        "This file is neither an ADIF file nor a Cabrillo log (line %1). Nothing is imported.",
        "This file holds binary data (line %1): it is not a log. Nothing is imported.",
        "Unreadable ADIF tag on line %1. Nothing is imported.",
        "The length of the ADIF field on line %1 runs past the end of the file: the file is "
            "cut. Nothing is imported.",
        "The ADIF record begun on line %1 has no <EOR> end: the file is cut. Nothing is "
            "imported.",
        "The Cabrillo log stops on line %1 without END-OF-LOG:: the file is cut. Nothing is "
            "imported.",
        "Too many records (line %1): a log holds at most 100000. Nothing is imported.",
        "This log holds no contact to import.",
        "This file cannot be read.",
        "The file %1 already exists: the import does not replace it.",
        "%1 contacts imported, %2 left out, %3 duplicates",
        "Left out:",
        "no call",
        "no readable date",
        "no readable time",
        "another band or mode",
        "outside the contest days",
        "line %1: ",
        "Import an ADIF or Cabrillo &log...",
        "Log to import",
        "New work file",
    }},
    // German
    {{
        "Diese Datei ist weder eine ADIF-Datei noch ein Cabrillo-Log (Zeile %1). Nichts wird "
            "importiert.",
        "Diese Datei enth\xE4lt Bin\xE4rdaten (Zeile %1): sie ist kein Log. Nichts wird "
            "importiert.",
        "Unlesbares ADIF-Tag in Zeile %1. Nichts wird importiert.",
        "Die L\xE4nge des ADIF-Felds in Zeile %1 reicht \xFC" "ber das Dateiende hinaus: die "
            "Datei ist abgeschnitten. Nichts wird importiert.",
        "Der in Zeile %1 begonnene ADIF-Datensatz hat kein <EOR>: die Datei ist "
            "abgeschnitten. Nichts wird importiert.",
        "Das Cabrillo-Log endet in Zeile %1 ohne END-OF-LOG:: die Datei ist abgeschnitten. "
            "Nichts wird importiert.",
        "Zu viele Datens\xE4tze (Zeile %1): ein Log hat h\xF6" "chstens 100000. Nichts wird "
            "importiert.",
        "Dieses Log enth\xE4lt keine Verbindung zum Importieren.",
        "Diese Datei kann nicht gelesen werden.",
        "Die Datei %1 existiert bereits: der Import ersetzt sie nicht.",
        "%1 Verbindungen importiert, %2 ausgelassen, %3 Doppel",
        "Ausgelassen:",
        "kein Rufzeichen",
        "kein lesbares Datum",
        "keine lesbare Uhrzeit",
        "anderes Band oder andere Betriebsart",
        "au\xDF" "erhalb der Contesttage",
        "Zeile %1: ",
        "ADIF- oder Cabrillo-&Log importieren...",
        "Zu importierendes Log",
        "Neue Arbeitsdatei",
    }},
    // Dutch
    {{
        "Dit bestand is geen ADIF-bestand en geen Cabrillo-log (regel %1). Er wordt niets "
            "ge\xEFmporteerd.",
        "Dit bestand bevat binaire gegevens (regel %1): het is geen log. Er wordt niets "
            "ge\xEFmporteerd.",
        "Onleesbare ADIF-tag op regel %1. Er wordt niets ge\xEFmporteerd.",
        "De lengte van het ADIF-veld op regel %1 loopt voorbij het einde van het bestand: het "
            "bestand is afgebroken. Er wordt niets ge\xEFmporteerd.",
        "Het ADIF-record dat op regel %1 begint heeft geen <EOR>: het bestand is afgebroken. "
            "Er wordt niets ge\xEFmporteerd.",
        "Het Cabrillo-log stopt op regel %1 zonder END-OF-LOG:: het bestand is afgebroken. "
            "Er wordt niets ge\xEFmporteerd.",
        "Te veel records (regel %1): een log telt er hoogstens 100000. Er wordt niets "
            "ge\xEFmporteerd.",
        "Dit log bevat geen verbinding om te importeren.",
        "Dit bestand kan niet worden gelezen.",
        "Het bestand %1 bestaat al: de import vervangt het niet.",
        "%1 verbindingen ge\xEFmporteerd, %2 weggelaten, %3 dubbel",
        "Weggelaten:",
        "geen roepnaam",
        "geen leesbare datum",
        "geen leesbare tijd",
        "andere band of mode",
        "buiten de contestdagen",
        "regel %1: ",
        "ADIF- of Cabrillo-&log importeren...",
        "Te importeren log",
        "Nieuw werkbestand",
    }},
    // Hungarian: the letters Windows-1252 lacks are written without their double accent
    {{
        "Ez a f\xE1jl nem ADIF f\xE1jl \xE9s nem Cabrillo napl\xF3 (%1. sor). Semmi sincs "
            "import\xE1lva.",
        "Ez a f\xE1jl bin\xE1ris adatot tartalmaz (%1. sor): nem napl\xF3. Semmi sincs "
            "import\xE1lva.",
        "Olvashatatlan ADIF c\xEDmke a(z) %1. sorban. Semmi sincs import\xE1lva.",
        "A(z) %1. sor ADIF mez\xF6j\xE9nek hossza t\xFAlny\xFAlik a f\xE1jl v\xE9g\xE9n: a "
            "f\xE1jl csonka. Semmi sincs import\xE1lva.",
        "A(z) %1. sorban kezd\xF6" "d\xF6 ADIF rekordnak nincs <EOR> v\xE9ge: a f\xE1jl "
            "csonka. Semmi sincs import\xE1lva.",
        "A Cabrillo napl\xF3 a(z) %1. sorban END-OF-LOG: n\xE9lk\xFCl \xE9r v\xE9get: a "
            "f\xE1jl csonka. Semmi sincs import\xE1lva.",
        "T\xFAl sok rekord (%1. sor): egy napl\xF3 legfeljebb 100000 rekordot tartalmaz. "
            "Semmi sincs import\xE1lva.",
        "Ez a napl\xF3 nem tartalmaz import\xE1lhat\xF3 \xF6sszek\xF6ttet\xE9st.",
        "Ez a f\xE1jl nem olvashat\xF3.",
        "A(z) %1 f\xE1jl m\xE1r l\xE9tezik: az import\xE1l\xE1s nem \xEDrja fel\xFCl.",
        "%1 QSO import\xE1lva, %2 kihagyva, %3 dupla",
        "Kihagyva:",
        "nincs h\xEDv\xF3jel",
        "nincs olvashat\xF3 d\xE1tum",
        "nincs olvashat\xF3 id\xF6pont",
        "m\xE1sik s\xE1v vagy m\xF3" "d",
        "a verseny napjain k\xEDv\xFCl",
        "%1. sor: ",
        "ADIF vagy Cabrillo &napl\xF3 import\xE1l\xE1sa...",
        "Import\xE1land\xF3 napl\xF3",
        "\xDAj munkaf\xE1jl",
    }},
}};

std::string text_of(int langue, Message which, const std::string& value = {}) {
  return localized_text(kTexts, langue, which, value);
}

}  // namespace

std::string import_error_text(int langue, const ImportError& error) {
  static constexpr Message kByFault[] = {NoContact, NotALog, BinaryData, BadTag, LengthPastEnd,
                                         TruncatedRecord, TruncatedLog, TooManyRecords,
                                         NoContact, Unreadable};
  return text_of(langue, kByFault[static_cast<std::size_t>(error.fault)],
                 std::to_string(error.line));
}

std::string import_exists_text(int langue, const std::string& name) {
  return text_of(langue, Exists, name);
}

std::string import_summary_text(int langue, int imported, int left_out, int duplicates) {
  std::string text = text_of(langue, Summary, std::to_string(imported));
  for (const auto& [mark, value] : {std::pair{"%2", left_out}, std::pair{"%3", duplicates}})
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, 2, std::to_string(value));
  return text;
}

std::string left_out_text(int langue, const LeftOutRecord& record) {
  static constexpr Message kByReason[] = {NoCall, BadDate, BadTime, OtherBandOrMode, OutsideDays};
  return text_of(langue, Line, std::to_string(record.line)) +
         text_of(langue, kByReason[static_cast<std::size_t>(record.why)]);
}

std::string left_out_title(int langue) { return text_of(langue, LeftOutTitle); }
std::string import_command_text(int langue) { return text_of(langue, Command); }
std::string import_choose_log_text(int langue) { return text_of(langue, ChooseLog); }
std::string import_choose_new_file_text(int langue) { return text_of(langue, ChooseNewFile); }

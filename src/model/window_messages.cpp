/*
 * Holds the window texts that the language files lack, one row per interface language, and hands
 * one out through localized_text. That helper chooses the row by the language code and puts value
 * in place of %1. The table is built once, and each call only reads it. The messages are
 * Windows-1252 bytes, like every other text of the program.
 */
#include "model/window_messages.h"

#include "model/localized_text.h"

namespace {

// This must equal the number of WindowMessage values. Each row lists its texts in enum order, so a
// new message needs a text at the same place in every row. A letter above 0x7F is written as a hex
// escape. A literal is split after such an escape when the next letter is a hex digit, so that the
// escape does not swallow that letter.
constexpr std::size_t kMessages = 5;

// Indexed by language code - 1, then by WindowMessage.
const LocalizedTexts<kMessages> kTexts{{
    // French (codes 0 and 1, and any unknown code)
    {{
        "L'envoi n'a pas pu se faire : %1. Corrigez puis envoyez \xE0 nouveau.",
        "Le dernier fichier de travail %1 n'a pas pu \xEAtre rouvert : il a \xE9t\xE9 "
            "d\xE9plac\xE9, effac\xE9 ou il est illisible. Cr\xE9" "ez un fichier ou chargez-en "
            "un autre.",
        "Dernier fichier de travail rouvert : %1. OK pour continuer, Cr\xE9" "er ou Charger "
            "pour un autre journal.",
        "Aide de KOVA 160z",
        "Le guide %1 est introuvable dans le dossier du programme.",
    }},
    // English
    {{
        "The mail could not be sent: %1. Correct it and send again.",
        "The last work file %1 could not be opened again: it was moved, deleted or cannot be "
            "read. Create a file or load another one.",
        "Last work file opened again: %1. OK to go on, Create or Load for another log.",
        "KOVA 160z help",
        "The guide %1 is not in the program folder.",
    }},
    // German
    {{
        "Die Mail konnte nicht gesendet werden: %1. Korrigieren und erneut senden.",
        "Die letzte Arbeitsdatei %1 konnte nicht wieder ge\xF6" "ffnet werden: sie wurde "
            "verschoben, gel\xF6scht oder ist unlesbar. Legen Sie eine Datei an oder laden Sie "
            "eine andere.",
        "Letzte Arbeitsdatei wieder ge\xF6" "ffnet: %1. OK zum Weitermachen, Anlegen oder Laden "
            "f\xFCr ein anderes Log.",
        "KOVA 160z Hilfe",
        "Die Anleitung %1 fehlt im Programmordner.",
    }},
    // Dutch
    {{
        "De mail kon niet worden verzonden: %1. Corrigeer en verzend opnieuw.",
        "Het laatste werkbestand %1 kon niet opnieuw worden geopend: het is verplaatst, "
            "gewist of onleesbaar. Maak een bestand aan of laad een ander.",
        "Laatste werkbestand opnieuw geopend: %1. OK om verder te gaan, Aanmaken of Laden "
            "voor een ander log.",
        "KOVA 160z help",
        "De handleiding %1 staat niet in de programmamap.",
    }},
    // Hungarian: the letters Windows-1252 lacks are written without their double accent
    {{
        "A levelet nem siker\xFClt elk\xFCldeni: %1. Jav\xEDtsa, majd k\xFCldje \xFAjra.",
        "A legut\xF3" "bbi munkaf\xE1jlt (%1) nem siker\xFClt \xFAjra megnyitni: \xE1thelyezt\xE9k, "
            "t\xF6r\xF6lt\xE9k vagy olvashatatlan. Hozzon l\xE9tre egy f\xE1jlt, vagy "
            "t\xF6lts\xF6n be egy m\xE1sikat.",
        "A legut\xF3" "bbi munkaf\xE1jl \xFAjra megnyitva: %1. OK a folytat\xE1shoz, L\xE9trehoz\xE1s "
            "vagy Bet\xF6lt\xE9s m\xE1sik napl\xF3hoz.",
        "KOVA 160z s\xFAg\xF3",
        "A(z) %1 \xFAtmutat\xF3 nincs a program mapp\xE1j\xE1" "ban.",
    }},
}};

}  // namespace

std::string window_message(int langue, WindowMessage which, const std::string& value) {
  // The enum value is the text's position within the row, so the enum's order and each row's order
  // must match. An empty value fills %1 with nothing.
  return localized_text(kTexts, langue, static_cast<std::size_t>(which), value);
}

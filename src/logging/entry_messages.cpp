/*
 * Gives the status-line messages of the entry checks. The texts sit in a table with one row for
 * each interface language and one column for each EntryMessage, and the caller's value fills their
 * one placeholder.
 */
#include "logging/entry_messages.h"

#include "model/localized_text.h"

namespace {

// Number of EntryMessage values. Each language row must list its texts in the enum's order:
// NotACall first, then TimeMissing.
constexpr std::size_t kMessages = 2;

// Indexed by language code - 1, then by EntryMessage.
const LocalizedTexts<kMessages> kTexts{{
    // French
    {{
        "%1 n'est pas un indicatif : ce QSO ne compte pas tant qu'il n'est pas corrig\xE9",
        "QSO %1 : tapez son heure (HH:MM) pour l'enregistrer",
    }},
    // English
    {{
        "%1 is not a callsign: this QSO does not count until it is corrected",
        "QSO %1: type its time (HH:MM) to log it",
    }},
    // German
    {{
        "%1 ist kein Rufzeichen: dieses QSO z\xE4hlt erst, wenn es berichtigt ist",
        "QSO %1: geben Sie die Uhrzeit (HH:MM) ein, um es zu loggen",
    }},
    // Dutch
    {{
        "%1 is geen roepnaam: deze QSO telt pas mee als hij is verbeterd",
        "QSO %1: typ de tijd (HH:MM) om hem te loggen",
    }},
    // Hungarian: the letters Windows-1252 lacks are written without their double accent
    {{
        "%1 nem h\xEDv\xF3jel: ez az \xF6sszek\xF6ttet\xE9s nem sz\xE1m\xEDt, am\xEDg ki "
            "nem jav\xEDtja",
        "%1. QSO: \xEDrja be az idej\xE9t (\xD3\xD3:PP) a napl\xF3z\xE1shoz",
    }},
}};

}  // namespace

// The enum's value is used as the column index. A new message therefore needs its text in every
// language row and kMessages raised. Choosing the language and replacing %1 are left to
// localized_text.
std::string entry_message(int langue, EntryMessage which, const std::string& value) {
  return localized_text(kTexts, langue, static_cast<std::size_t>(which), value);
}

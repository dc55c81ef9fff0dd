/*
 * Holds the work-file questions and the save dialog's title in five languages, as Windows-1252
 * byte strings. localized_text picks the row by language code and fills in the file name. kTexts
 * is a fixed array of five rows by kMessages columns, so each row must list its texts in
 * FileMessage order. Where a hex escape is followed by a letter that is also a hex digit, the
 * literal is split in two so that the escape ends after two digits.
 */
#include "model/file_messages.h"

#include "model/localized_text.h"

namespace {

// This must equal the number of FileMessage values. Each row gives exactly this many texts, and
// the enum value is used as the column.
constexpr std::size_t kMessages = 5;

// Indexed by language code - 1, then by FileMessage.
const LocalizedTexts<kMessages> kTexts{{
    // French (codes 0 and 1, and any unknown code)
    {{
        "Le fichier %1 existe d\xE9j\xE0. Voulez-vous le remplacer ?",
        "Un enregistrement interrompu a laiss\xE9 une copie compl\xE8te et plus r\xE9" "cente "
            "de %1. Reprendre cette copie ?",
        "Le journal n'a pas pu \xEAtre enregistr\xE9 dans %1. L'enregistrer dans un autre "
            "dossier ?",
        "Le journal a \xE9t\xE9 modifi\xE9. Enregistrer les modifications ?",
        "Enregistrer sous",
    }},
    // English
    {{
        "The file %1 already exists. Do you want to replace it?",
        "A save that was interrupted left a complete, more recent copy of %1. Recover this "
            "copy?",
        "The log could not be saved in %1. Save it in another folder?",
        "The log has been changed. Save the changes?",
        "Save as",
    }},
    // German
    {{
        "Die Datei %1 existiert bereits. M\xF6" "chten Sie sie ersetzen?",
        "Ein unterbrochenes Speichern hat eine vollst\xE4ndige, neuere Kopie von %1 "
            "hinterlassen. Diese Kopie wiederherstellen?",
        "Das Log konnte nicht in %1 gespeichert werden. In einem anderen Ordner speichern?",
        "Das Log wurde ge\xE4ndert. \xC4nderungen speichern?",
        "Speichern unter",
    }},
    // Dutch
    {{
        "Het bestand %1 bestaat al. Wilt u het vervangen?",
        "Een onderbroken opslag heeft een volledige, recentere kopie van %1 achtergelaten. "
            "Deze kopie herstellen?",
        "Het log kon niet in %1 worden opgeslagen. In een andere map opslaan?",
        "Het log is gewijzigd. Wijzigingen opslaan?",
        "Opslaan als",
    }},
    // Hungarian: the letters Windows-1252 lacks are written without their double accent
    {{
        "A(z) %1 f\xE1jl m\xE1r l\xE9tezik. Fel\xFCl\xEDrja?",
        "Egy megszakadt ment\xE9s teljes, \xFAjabb m\xE1solatot hagyott a(z) %1 "
            "f\xE1jlr\xF3l. Vissza\xE1ll\xEDtja ezt a m\xE1solatot?",
        "A napl\xF3t nem siker\xFClt menteni ide: %1. Menti egy m\xE1sik mapp\xE1" "ba?",
        "A napl\xF3 megv\xE1ltozott. Menti a v\xE1ltoz\xE1sokat?",
        "Ment\xE9s m\xE1sk\xE9nt",
    }},
}};

}  // namespace

// Any language code outside 1 to 5 falls to the French row. Only the first "%1" is replaced; with
// the default empty name it is simply removed.
std::string file_message(int langue, FileMessage which, const std::string& name) {
  // The enum values are not given explicitly, so each one is its position in FileMessage, which is
  // the column index in kTexts.
  return localized_text(kTexts, langue, static_cast<std::size_t>(which), name);
}

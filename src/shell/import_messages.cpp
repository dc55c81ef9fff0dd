/*
 * Builds the log import's messages by filling numbered texts of the interface language with line
 * numbers, names and counts. None of these functions reads or changes a session.
 */
#include "shell/import_messages.h"

#include "import/import_fault_text.h"
#include "session/session.h"

std::string import_error_text(const LanguageTexts& texts, const ImportError& error) {
  return texts.text(import_fault_text(error.fault), {std::to_string(error.line)});
}

std::string import_exists_text(const LanguageTexts& texts, const std::string& name) {
  return texts.text(Txt::ImportExists, {name});
}

std::string import_summary_text(const LanguageTexts& texts, int imported, int left_out,
                                int duplicates) {
  return texts.text(Txt::ImportSummary, {std::to_string(imported), std::to_string(left_out),
                                         std::to_string(duplicates)});
}

std::string left_out_text(const LanguageTexts& texts, const LeftOutRecord& record) {
  // Indexed by the reason's enum value, so the order here must follow the enumerators of
  // record.why, the first reason giving ImportNoCall.
  static constexpr Txt kByReason[] = {Txt::ImportNoCall, Txt::ImportBadDate, Txt::ImportBadTime,
                                      Txt::ImportOtherBandOrMode, Txt::ImportOutsideDays};
  return texts.text(Txt::ImportLine, {std::to_string(record.line),
                                      texts.text(kByReason[static_cast<std::size_t>(record.why)])});
}

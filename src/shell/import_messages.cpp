#include "shell/import_messages.h"

#include "session/session.h"

std::string import_error_text(const LanguageTexts& texts, const ImportError& error) {
  static constexpr Txt kByFault[] = {Txt::ImportNoContact,      Txt::ImportNotALog,
                                     Txt::ImportBinaryData,     Txt::ImportBadTag,
                                     Txt::ImportLengthPastEnd,  Txt::ImportTruncatedRecord,
                                     Txt::ImportTruncatedLog,   Txt::ImportTooManyRecords,
                                     Txt::ImportNoContact,      Txt::ImportUnreadable,
                                     Txt::ImportUtf16};
  return texts.text(kByFault[static_cast<std::size_t>(error.fault)],
                    {std::to_string(error.line)});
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
  static constexpr Txt kByReason[] = {Txt::ImportNoCall, Txt::ImportBadDate, Txt::ImportBadTime,
                                      Txt::ImportOtherBandOrMode, Txt::ImportOutsideDays};
  return texts.text(Txt::ImportLine, {std::to_string(record.line),
                                      texts.text(kByReason[static_cast<std::size_t>(record.why)])});
}

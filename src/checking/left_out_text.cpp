/*
 * Turns what the check left out into sentences in the interface language: a folder file that was
 * not checked, or a members-list line that was not read. Each function switches on the recorded
 * kind of fault, picks the matching published text and passes the values that text fills in, such
 * as line numbers, lengths or the rejected call. A bad call nests a second text, from
 * call_fault_text, inside the skip reason.
 */
#include "checking/left_out_text.h"

#include <filesystem>

#include "checking/published_text.h"
#include "checking/received_logs.h"
#include "import/import_fault_text.h"
#include "model/operating_system.h"

namespace {

// Only TooLong and Control get texts of their own; any other call fault gets the generic
// not-a-call text, and left_out_reason handles Empty before it gets here.
std::string call_fault_text(const LanguageTexts& texts, const UnreadableLog& f) {
  switch (f.call_fault) {
    case CallFault::TooLong:
      // The call as shown is cut short: its length is told apart.
      return published::text(texts, Txt::CallTooLong,
                             {std::to_string(f.call_length), std::to_string(kMaxCallLength)});
    case CallFault::Control: return published::text(texts, Txt::CallControl);
    default: return published::text(texts, Txt::CallNotCallText);
  }
}

}  // namespace

std::string left_out_reason(const LanguageTexts& texts, const UnreadableLog& f) {
  switch (f.skip) {
    case FileSkip::NotALog:
      // A file that is not a log reports which import fault stopped the reading, filled with the
      // line where it was found.
      return published::text(texts, import_fault_text(f.error.fault), {std::to_string(f.error.line)});
    case FileSkip::BadCall:
      // An empty call has nothing to quote, so it gets its own text instead of the
      // detail-plus-reason form below.
      if (f.call_fault == CallFault::Empty) return published::text(texts, Txt::SkipNoCall);
      return published::text(texts, Txt::SkipBadCall, {f.detail, call_fault_text(texts, f)});
    case FileSkip::Folder: return published::text(texts, Txt::SkipFolder);
    case FileSkip::Hidden: return published::text(texts, Txt::SkipHidden);
    case FileSkip::Fifo: return published::text(texts, Txt::SkipFifo);
    case FileSkip::Device: return published::text(texts, Txt::SkipDevice);
    case FileSkip::Socket: return published::text(texts, Txt::SkipSocket);
    case FileSkip::LinkLoop: return published::text(texts, Txt::SkipLinkLoop);
    case FileSkip::DanglingLink: return published::text(texts, Txt::SkipDanglingLink);
    case FileSkip::Unreachable: return published::text(texts, Txt::SkipUnreachable, {f.detail});
    case FileSkip::EarlierResults: return published::text(texts, Txt::SkipEarlierResults);
  }
  // Reached only when skip holds a value outside the listed cases, and then the reason is empty.
  return {};
}

std::string left_out_name(const UnreadableLog& f) {
  // The stored name goes through the platform path type so that filename() drops the folders by
  // the platform's rules, then is turned back into UTF-8 for display.
  return published::utf8_of_name(os::from_path(os::to_path(f.file).filename()));
}

std::string members_read_text(const LanguageTexts& texts, int members) {
  return published::text(texts, Txt::MembersRead, {kMembersFileName, std::to_string(members)});
}

std::string refused_member_text(const LanguageTexts& texts, const RefusedMember& r) {
  std::string why;
  switch (r.why) {
    case MemberFault::TooFewFields:
      why = published::text(texts, Txt::MembersTooFewFields, {std::to_string(r.count)});
      break;
    case MemberFault::NotACall:
      // Member fields are kept in Windows-1252 by read_members_list, so the rejected text is
      // converted before it is shown.
      why = published::text(texts, Txt::MembersNotACall, {published::utf8_of_1252(r.text)});
      break;
    case MemberFault::UnclosedQuote: why = published::text(texts, Txt::MembersUnclosedQuote); break;
    case MemberFault::Repeated:
      // For a repeat, count holds the line of the first entry with that call, so the message names
      // both lines.
      why = published::text(texts, Txt::MembersRepeated,
                            {published::utf8_of_1252(r.text), std::to_string(r.count)});
      break;
  }
  // Every member message shares one frame (file name, line number, then the specific reason).
  return published::text(texts, Txt::MembersLine, {kMembersFileName, std::to_string(r.line), why});
}

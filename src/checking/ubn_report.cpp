/*
 * Writes one station's check report and names its file. write_ubn_report reads the station's
 * LogCheck in r.logs and its logged contacts in r.station_logs at the same index, and walks the
 * two in step. It prints header lines built from the interface-language texts, then one line for
 * each contact whose outcome has a word, with other_side saying what the other log holds, then the
 * two lists of other stations through write_others. Calls and exchanges are held in Windows-1252
 * and pass through utf8_of_1252 on their way out. ubn_file_name maps each call to its own file
 * name.
 */
#include "checking/ubn_report.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

#include "checking/published_text.h"
#include "checking/rules_text.h"
#include "checking/sent_exchange.h"
#include "model/text_util.h"
#include "session/session.h"

namespace {

// Every line of a report ends with CR LF, whatever the platform.
constexpr const char* kEol = "\r\n";

using published::utf8_of_1252;

// Padded to width, never cut: a report names every call whole (texts of ASCII letters; a
// wider one only shifts its line).
std::string padded(const std::string& text, std::size_t width) {
  // padded("F5AAA", 12) gives "F5AAA" and seven blanks; a 14-letter call comes back whole, 14
  // characters.
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string day_time(const ImportedContact& c) {
  // The minutes are split into hours and minutes: 605 gives 10 and 5.
  return format_short_date(c.day) + " " + text::pad2(c.minutes / 60) + ":" + text::pad2(c.minutes % 60);
}

std::string score_line(Txt which, const LogScore& s, const LanguageTexts& texts) {
  // The four numbers fill the text in this order: valid contacts, points, multipliers, score.
  return published::text(texts, which, {std::to_string(s.valid), std::to_string(s.points),
                                        std::to_string(s.multipliers), std::to_string(s.score)});
}

// The parts of the exchange judged, named in the interface language: "nom, club".
std::string judged_text(const PartFlags& judged, const LanguageTexts& texts) {
  std::vector<std::string> names;
  // CheckParts is a ';'-separated list: one name per exchange part in part order, then the words
  // shown when no part is judged.
  std::istringstream in(published::text(texts, Txt::CheckParts));
  for (std::string name; std::getline(in, name, ';');) names.push_back(name);
  // resize keeps exactly kExchangeParts + 1 names, so a translation with too few entries gives
  // empty names instead of an out-of-range read.
  names.resize(kExchangeParts + 1);
  std::string out;
  for (std::size_t p = 0; p < judged.size(); ++p)
    if (judged[p]) out += (out.empty() ? "" : ", ") + names[p];
  return out.empty() ? names[kExchangeParts] : out;
}

ImportedContact contact_at(const CheckResults& r, const ContactRef& ref) {
  // ref.log picks the log and ref.contact its contact; the contact's texts are numbers into the
  // shared pool r.texts.
  return imported_contact(
      r.station_logs[static_cast<std::size_t>(ref.log)].contacts[static_cast<std::size_t>(ref.contact)],
      r.texts);
}

// What the other log says of a listed contact, or why it is listed.
std::string other_side(const CheckResults& r, const ImportedContact& mine, const ContactCheck& c,
                       const LanguageTexts& texts) {
  switch (c.outcome) {
    case Outcome::Nil: return published::text(texts, Txt::CheckNil, {utf8_of_1252(mine.call)});
    case Outcome::BustedCall: {
      // A busted call shows the call that should have been logged, then the other log's day, time
      // and call.
      const ImportedContact theirs = contact_at(r, c.other);
      return published::text(texts, Txt::CheckBustedCall,
                             {utf8_of_1252(r.right_call(c)), day_time(theirs) + " " + utf8_of_1252(theirs.call)});
    }
    case Outcome::BustedExchange: {
      // The sent exchange comes either from the members list or from a consensus of c.agreeing
      // copies out of c.copies.
      const std::string source =
          c.sent_from_members
              ? published::text(texts, Txt::CheckFromMembers)
              : published::text(texts, Txt::CheckByConsensus,
                                {std::to_string(c.agreeing), std::to_string(c.copies)});
      // The station's own copy is made comparable, so it shows in the same capitals and form as
      // the sent exchange; with no sent exchange an empty one is shown.
      return published::text(texts, Txt::CheckBustedExchange,
                             {utf8_of_1252(exchange_text(comparable({mine.name, mine.club, mine.nr}))),
                              utf8_of_1252(exchange_text(c.sent ? *c.sent : Exchange{})), source});
    }
    case Outcome::Unique: return published::text(texts, Txt::CheckUnique);
    case Outcome::Dupe: return published::text(texts, Txt::CheckDupe, {std::to_string(c.first_row)});
    // Any other outcome gives an empty text.
    default: return {};
  }
}

void write_others(std::ostream& out, Txt which, const std::map<std::string, int>& stations,
                  const LanguageTexts& texts) {
  int contacts = 0;
  // The heading gets the number of stations and the total of their contacts; the std::map lists
  // the stations in byte order of their calls.
  for (const auto& [call, n] : stations) contacts += n;
  out << published::text(texts, which, {std::to_string(stations.size()), std::to_string(contacts)}) << kEol;
  for (const auto& [call, n] : stations)
    out << "    " << padded(utf8_of_1252(call), 12) << ' ' << n << kEol;
}

bool reserved_on_windows(const std::string& stem) {
  static const char* const kNames[] = {"CON", "PRN", "AUX", "NUL"};
  if (std::find(std::begin(kNames), std::end(kNames), stem) != std::end(kNames)) return true;
  // Only COM1 to COM9 and LPT1 to LPT9 count here; the stem must match a name exactly.
  return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
         stem[3] >= '1' && stem[3] <= '9';
}

std::string escaped_char(char c) {
  static const char* const kHex = "0123456789ABCDEF";
  const auto b = static_cast<unsigned char>(c);
  // '_' and two capital hex digits of the byte: '_' gives "_5F", '/' would give "_2F".
  return {'_', kHex[b >> 4], kHex[b & 15]};
}

}  // namespace

std::string ubn_file_name(const std::string& call) {
  std::string name;
  for (char c : call) {
    // Only capitals and digits are kept: a small 'a' is escaped as "_61". Since '_' and '-' in a
    // call are escaped too, each '_' in a name starts an escape and each '-' stands for '/'.
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += c;
    else if (c == '/') name += '-';
    else name += escaped_char(c);
  }
  // "NUL" becomes "_4EUL"; only names of capitals and digits can match here, so the first
  // character is one of them.
  if (reserved_on_windows(name)) name = escaped_char(name[0]) + name.substr(1);
  return name + ".txt";
}

void write_ubn_report(const CheckResults& r, std::size_t index, const LanguageTexts& texts,
                      std::ostream& out) {
  const LogCheck& l = r.logs[index];
  // l.contacts is read at the same index as logged, so it must hold at least as many entries.
  const auto& logged = r.station_logs[index].contacts;
  out << published::text(texts, Txt::CheckTitle, {utf8_of_1252(l.call)}) << kEol;
  out << rules_text(r.rules, texts) << kEol << kEol;
  out << published::text(texts, Txt::CheckClaimed, {std::to_string(l.raw.qsos)}) << kEol;
  // A negative claimed score leaves this line out.
  if (l.claimed_score >= 0)
    out << published::text(texts, Txt::CheckClaimedScore, {std::to_string(l.claimed_score)}) << kEol;
  out << published::text(texts, Txt::CheckJudged, {judged_text(l.judged, texts)}) << kEol;
  out << score_line(Txt::CheckRaw, l.raw, texts) << kEol;
  out << score_line(Txt::CheckChecked, l.checked, texts) << kEol;
  if (l.penalty_points != 0)
    out << published::text(texts, Txt::CheckPenaltyPoints, {std::to_string(l.penalty_points)}) << kEol;
  if (l.clock_offset != 0)
    out << published::text(texts, Txt::CheckClock, {std::to_string(l.clock_offset)}) << kEol;
  out << kEol << published::text(texts, Txt::CheckListTitle) << kEol;
  bool listed = false;
  for (std::size_t i = 0; i < logged.size(); ++i) {
    const ContactCheck& c = l.contacts[i];
    const std::string word = outcome_word(c.outcome);
    // Outcomes without a word are not listed.
    if (word.empty()) continue;
    listed = true;
    const ImportedContact contact = imported_contact(logged[i], r.texts);
    out << padded(word, 15) << ' ' << day_time(contact) << ' '
        << padded(utf8_of_1252(contact.call), 12) << ' ' << other_side(r, contact, c, texts);
    // A listed contact that was not removed from the score carries the kept mark.
    if (!c.removed) out << ' ' << published::text(texts, Txt::CheckKeptMark);
    out << kEol;
  }
  // With nothing listed, one line says so instead of leaving the list empty.
  if (!listed) out << published::text(texts, Txt::CheckNone) << kEol;
  out << kEol;
  write_others(out, Txt::CheckMiscopied, l.miscopied_by, texts);
  write_others(out, Txt::CheckNotInLog, l.missing_from, texts);
}

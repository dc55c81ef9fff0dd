#include "checking/ubn_report.h"

#include <sstream>
#include <vector>

#include "checking/rules_text.h"
#include "checking/sent_exchange.h"
#include "session/session.h"
#include "model/text_util.h"

namespace {

constexpr const char* kEol = "\r\n";

// Padded to width, never cut: a report names every call whole.
std::string padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string day_time(const ImportedContact& c) {
  return format_short_date(c.day) + " " + text::pad2(c.minutes / 60) + ":" + text::pad2(c.minutes % 60);
}

std::string score_line(Txt which, const LogScore& s, const LanguageTexts& texts) {
  return texts.text(which, {std::to_string(s.valid), std::to_string(s.points),
                            std::to_string(s.multipliers), std::to_string(s.score)});
}

// The parts of the exchange judged, named in the interface language: "nom, club".
std::string judged_text(const PartFlags& judged, const LanguageTexts& texts) {
  std::vector<std::string> names;
  std::istringstream in(texts.text(Txt::CheckParts));
  for (std::string name; std::getline(in, name, ';');) names.push_back(name);
  names.resize(kExchangeParts + 1);
  std::string out;
  for (std::size_t p = 0; p < judged.size(); ++p)
    if (judged[p]) out += (out.empty() ? "" : ", ") + names[p];
  return out.empty() ? names[kExchangeParts] : out;
}

const ImportedContact& contact_at(const CheckResults& r, const ContactRef& ref) {
  return r.station_logs[static_cast<std::size_t>(ref.log)]
      .log.contacts[static_cast<std::size_t>(ref.contact)];
}

// What the other log says of a listed contact, or why it is listed.
std::string other_side(const CheckResults& r, const ImportedContact& mine, const ContactCheck& c,
                       const LanguageTexts& texts) {
  switch (c.outcome) {
    case Outcome::Nil: return texts.text(Txt::CheckNil, {mine.call});
    case Outcome::BustedCall: {
      const ImportedContact& theirs = contact_at(r, c.other);
      return texts.text(Txt::CheckBustedCall, {c.right_call, day_time(theirs) + " " + theirs.call});
    }
    case Outcome::BustedExchange: {
      const std::string source =
          c.sent_from_members
              ? texts.text(Txt::CheckFromMembers)
              : texts.text(Txt::CheckByConsensus, {std::to_string(c.agreeing), std::to_string(c.copies)});
      return texts.text(Txt::CheckBustedExchange,
                        {exchange_text(comparable({mine.name, mine.club, mine.nr})),
                         exchange_text(c.sent), source});
    }
    case Outcome::Unique: return texts.text(Txt::CheckUnique);
    case Outcome::Dupe: return texts.text(Txt::CheckDupe, {std::to_string(c.first_row)});
    default: return {};
  }
}

}  // namespace

void write_ubn_report(const CheckResults& r, std::size_t index, const LanguageTexts& texts,
                      std::ostream& out) {
  const LogCheck& l = r.logs[index];
  const auto& contacts = r.station_logs[index].log.contacts;
  out << texts.text(Txt::CheckTitle, {l.call}) << kEol;
  out << rules_text(r.rules, texts) << kEol << kEol;
  out << texts.text(Txt::CheckClaimed, {std::to_string(l.raw.qsos)}) << kEol;
  if (l.claimed_score >= 0)
    out << texts.text(Txt::CheckClaimedScore, {std::to_string(l.claimed_score)}) << kEol;
  out << texts.text(Txt::CheckJudged, {judged_text(l.judged, texts)}) << kEol;
  out << score_line(Txt::CheckRaw, l.raw, texts) << kEol;
  out << score_line(Txt::CheckChecked, l.checked, texts) << kEol;
  if (l.penalty_points != 0)
    out << texts.text(Txt::CheckPenaltyPoints, {std::to_string(l.penalty_points)}) << kEol;
  if (l.clock_offset != 0)
    out << texts.text(Txt::CheckClock, {std::to_string(l.clock_offset)}) << kEol;
  out << kEol << texts.text(Txt::CheckListTitle) << kEol;
  bool listed = false;
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    const ContactCheck& c = l.contacts[i];
    const std::string word = outcome_word(c.outcome);
    if (word.empty()) continue;
    listed = true;
    out << padded(word, 15) << ' ' << day_time(contacts[i]) << ' '
        << padded(contacts[i].call, 12) << ' ' << other_side(r, contacts[i], c, texts);
    if (!c.removed) out << ' ' << texts.text(Txt::CheckKeptMark);
    out << kEol;
  }
  if (!listed) out << texts.text(Txt::CheckNone) << kEol;
  out << kEol
      << texts.text(Txt::CheckCaused, {std::to_string(l.caused_nil), std::to_string(l.caused_busted)})
      << kEol;
}

#pragma once
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "checking/check_results.h"
#include "checking/members_list.h"

// What each station sent, as the committee knows it: from its members list (call, name,
// club, number), else from what most of the logs that worked the station copied.

// An exchange as it is compared: capitals without accents (an ADIF copy of RENÉ holds RENE),
// blanks inside made one and none around, the name cut to the ten columns of a Cabrillo
// line, the club without the program's unknown-club marks ("*").
Exchange comparable(const Exchange& e);
// Each part alone, as comparable() makes it.
std::string comparable_name(std::string_view name);
std::string comparable_club(std::string_view club);
std::string comparable_nr(std::string_view nr);

// The comparable form of each text of a check, by its number, made once for all its copies.
class ComparableTexts {
 public:
  explicit ComparableTexts(const TextPool& texts);
  Exchange of(const ReceivedContact& c) const { return {name_[c.name], club_[c.club], nr_[c.nr]}; }
  const std::string& name(TextId id) const { return name_[id]; }
  const std::string& club(TextId id) const { return club_[id]; }
  const std::string& nr(TextId id) const { return nr_[id]; }

 private:
  std::vector<std::string> name_, club_, nr_;
};

// The members of a members list (see members_list.h), comparable.
std::unordered_map<std::string, Exchange> comparable_members(const MembersList& list);
std::unordered_map<std::string, Exchange> read_members(const std::string& text);

// The parts a log holds: those that at least one of its contacts gives.
PartFlags parts_held(const std::vector<ReceivedContact>& contacts, const TextPool& texts);

// One copy of a station's exchange as it is compared.
struct CopiedExchange {
  Exchange exchange;  // comparable
  // A Cabrillo line holds "club nr" in ten columns: a copy that fills them may be the start
  // of what was sent, the rest cut by the width.
  bool tail_cut = false;
  PartFlags held{};  // the parts its log holds
};

// A contact's copy, its exchange already comparable; cabrillo for a contact read from a
// Cabrillo line.
CopiedExchange copied_exchange(Exchange comparable, bool cabrillo, const PartFlags& held);

// What a station sent and where that was read; for each part whether it is known, and by
// consensus how many copies agreed of those that held the part.
struct SentExchange {
  Exchange exchange;
  bool from_members = false;
  PartFlags known{};
  PartFlags cut{};  // known as its start only (every copy of it was cut)
  std::array<int, kExchangeParts> agreeing{}, copies{};
};

// The members list's entry: the parts it gives (not empty) are known.
SentExchange sent_from_members(const Exchange& member);

// What the copies of one station's exchange say, part by part: the value most of the copies
// that hold the part agree with (more than half, and at least two), a cut copy agreeing with
// every value it is the start of. False when no part is known.
bool consensus_of(const std::vector<const CopiedExchange*>& copies, SentExchange& out);

// The parts of a copy that differ from what was sent: those its log holds and the committee
// knows. A cut copy that is the start of what was sent is right.
PartFlags wrong_parts(const CopiedExchange& copied, const SentExchange& sent);

// The exchange as a report shows it: "JEAN ABC 12".
std::string exchange_text(const Exchange& e);

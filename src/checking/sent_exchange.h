#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "checking/check_results.h"

// What each station sent, as the committee knows it: from its members list (call, name,
// club, number), else from what most of the logs that worked the station copied.

// An exchange as it is compared: capitals, no outer blanks, the name cut to the width the
// Cabrillo log carries, the club without the program's unknown-club marks ("*").
Exchange comparable(const Exchange& e);

// The members list: "call;name;club;number" or the same with commas, one member a line; a
// first line naming the fields is skipped.
std::unordered_map<std::string, Exchange> read_members(const std::string& text);

// What a station sent and where that was read.
struct SentExchange {
  Exchange exchange;
  bool from_members = false;
  int agreeing = 0, copies = 0;  // by consensus
};

// What the copies of one station's exchange say: the exchange most of them hold (more than
// half, and at least two), or nothing. copies are comparable already.
bool consensus_of(const std::vector<const Exchange*>& copies, SentExchange& out);

// Whether a copied exchange differs from the one sent. An empty field of a members list is
// one the list does not give, and is not compared; a consensus's empty field is what the
// station sent (a non-member sends no number), and is.
bool differs(const Exchange& copied, const SentExchange& sent);

// The exchange as a report shows it: "JEAN ABC 12".
std::string exchange_text(const Exchange& e);

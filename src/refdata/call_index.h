#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The calls that contain a typed text, found without reading every call: each call is
// filed under every pair and triple of characters it holds, and a search reads only the
// shortest of the lists its text points to. Calls are counted, so that the same call may
// be added and removed many times (a log holds a call once per contact).
class CallIndex {
 public:
  void add(const std::string& call);
  // One count less; a call counted zero times is no longer found.
  void remove(const std::string& call);
  int count(const std::string& call) const;
  // Calls counted at least once.
  std::size_t size() const { return live_; }
  void clear();

  // Many calls added at once (a whole log): each list is sorted once at the end instead
  // of taking every call at its place. No search in between.
  void begin_bulk() { bulk_ = true; }
  void end_bulk();

  // Up to limit calls holding part (two characters at least), in byte order, each
  // counted at least once and accepted by keep when it is given.
  std::vector<std::string> matching(std::string_view part, std::size_t limit,
                                    const std::function<bool(const std::string&)>& keep = {}) const;

 private:
  // The ids of the calls holding one pair or triple, kept in the calls' byte order so
  // that a search stops at its limit.
  struct Posting {
    std::vector<std::uint32_t> ids;
    bool sorted = true;
  };
  const std::vector<std::uint32_t>* shortest_list(std::string_view part) const;
  void file_under(std::uint32_t key, std::uint32_t id);

  std::vector<std::string> calls_;  // by id
  std::vector<int> counts_;         // by id
  std::unordered_map<std::string, std::uint32_t> ids_;
  // Every pair and triple of the symbols calls are made of (letters, digits, "/", and one
  // symbol for any other byte) has its list at a fixed place: no hashing on the way.
  std::vector<Posting> grams_;
  std::vector<std::uint32_t> unsorted_;  // keys of the lists a bulk addition disordered
  std::size_t live_ = 0;
  bool bulk_ = false;
};

#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The calls that contain a typed text, found without reading every call: each call is
// filed under every pair and triple of characters it holds, and a search reads only the
// shortest of the lists its text points to. Calls are counted, so that the same call may
// be added and removed many times (a log holds a call once per contact).
class CallIndex {
 public:
  static constexpr std::uint32_t kNoId = 0xFFFFFFFF;
  // Counts the call once more; returns its id, which it keeps for the index's life
  // (kNoId for the empty text, which is not a call).
  std::uint32_t add(const std::string& call);
  // One count less; a call counted zero times is no longer found.
  void remove(const std::string& call);
  void remove_id(std::uint32_t id);
  int count(const std::string& call) const;
  // The id of a call added once (counted zero times now or not); kNoId for one never added.
  std::uint32_t find(std::string_view call) const;
  std::string_view call(std::uint32_t id) const { return call_at(id); }
  // Calls counted at least once.
  std::size_t size() const { return live_; }
  void clear();

  // Many calls added at once (a whole log): each list is sorted once at the end instead
  // of taking every call at its place. No search in between.
  void begin_bulk() { bulk_ = true; }
  void end_bulk();
  // Gives back the room kept for growth: for a list that is read once and then searched.
  void shrink_to_fit();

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
  std::string_view call_at(std::uint32_t id) const {
    return {chars_.data() + starts_[id], starts_[id + 1] - starts_[id]};
  }
  std::uint32_t new_id(std::string_view call);
  void place(std::uint32_t id);  // files the id where a search for its call looks
  const std::vector<std::uint32_t>* shortest_list(std::string_view part) const;
  void file_under(std::uint32_t key, std::uint32_t id);

  // The calls, one after another, call id running from starts_[id] to starts_[id + 1]: a
  // master list of 85,000 calls takes a megabyte, not a string object a call.
  std::string chars_;
  std::vector<std::uint32_t> starts_{0};
  std::vector<int> counts_;  // by id
  // Ids by hash of their call, open addressing (id + 1; 0 for a free place).
  std::vector<std::uint32_t> places_;
  // Every pair and triple of the symbols calls are made of (letters, digits, "/", and one
  // symbol for any other byte) has its list at a fixed place: no hashing on the way.
  std::vector<Posting> grams_;
  std::vector<std::uint32_t> unsorted_;  // keys of the lists a bulk addition disordered
  std::size_t live_ = 0;
  bool bulk_ = false;
};

#pragma once
// The command line of a benchmark: --help prints its usage and ends with 0; a word it does
// not take is named on standard error with the usage and ends with 2, before anything is
// measured. Read before any window or platform is made, so that it answers with no display.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

class BenchArguments {
 public:
  BenchArguments(int argc, char** argv, const char* usage) : usage_(usage) {
    for (int i = 1; i < argc; ++i) words_.emplace_back(argv[i]);
    for (const std::string& w : words_)
      if (w == "--help" || w == "-h") {
        std::printf("%s", usage_);
        std::exit(0);
      }
  }

  const std::vector<std::string>& words() const { return words_; }

  // Ends the benchmark with the word named, as a wrong argument.
  [[noreturn]] void refuse(const std::string& word, const char* why) const {
    std::fprintf(stderr, "%s: %s\n%s", word.c_str(), why, usage_);
    std::exit(2);
  }

  // The word as a whole number from `least` up, or the benchmark ends.
  int count(const std::string& word, int least = 1) const {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end || word.empty()) refuse(word, "not a whole number");
    if (value < least) refuse(word, ("less than " + std::to_string(least)).c_str());
    return value;
  }

  // Every word as such a number, or `defaults` when there is none.
  std::vector<int> counts(std::vector<int> defaults, int least = 1) const {
    if (words_.empty()) return defaults;
    std::vector<int> values;
    for (const std::string& w : words_) values.push_back(count(w, least));
    return values;
  }

 private:
  const char* usage_;
  std::vector<std::string> words_;
};

// Runs the measurements; one that fails is said on standard error and ends the benchmark
// with 1, rather than an abort.
template <typename Measure>
int measured_or_failed(Measure&& measure) {
  try {
    measure();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the benchmark failed: %s\n", e.what());
    return 1;
  }
}

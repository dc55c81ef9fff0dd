#include "logging/entry_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "entry_fixture.h"

namespace {

using C = QsoTable::Column;
const char* const kToday = "06/12/2026";

// A log of one contact of today, the entry row dated today.
struct EntrySoundTest : EntryTest {
  void reset() {
    log({{kToday, "F6AAA", "PAUL", "ABC", "1", "1", ""}});
    set(C::Day, entry_row(), kToday);
  }
};

TEST_F(EntrySoundTest, ADupeAndAnUnknownClubEachRingTheirSoundAndNothingElseRings) {
  const struct {
    const char* keys;
    EntrySound sound;  // None: no sound at all
  } cases[] = {
      {"F6AAA\r", EntrySound::Dupe},
      {"K1ABC\rJOHN\rNOSUCH\r", EntrySound::UnknownClub},
      {"K1ABC\rJOHN\rABC\r7\r", EntrySound::None},
      {"K1ABC\r", EntrySound::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    reset();
    const unsigned before = s.display.sound_count;
    type(c.keys);
    if (c.sound == EntrySound::None) {
      EXPECT_EQ(s.display.sound_count, before);
    } else {
      EXPECT_EQ(s.display.sound_count, before + 1);
      EXPECT_EQ(s.display.sound, c.sound);
    }
  }
}

TEST_F(EntrySoundTest, TheSameDupeTwiceRingsTwice) {
  reset();
  type("F6AAA\r");
  const unsigned first = s.display.sound_count;
  type("F6AAA\r");
  EXPECT_EQ(s.display.sound_count, first + 1);
}

TEST(EntrySoundChoice, OnOffOrWhileAScreenReaderRuns) {
  EXPECT_TRUE(sounds_on(SoundChoice::On, false));
  EXPECT_FALSE(sounds_on(SoundChoice::Off, true));
  EXPECT_TRUE(sounds_on(SoundChoice::WithScreenReader, true));
  EXPECT_FALSE(sounds_on(SoundChoice::WithScreenReader, false));
}

uint32_t le(const std::string& b, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// Reads the WAV as a player would: its header, and where the tone is loud or silent.
TEST(EntrySoundWav, EachSoundIsAPlayableWavOfItsOwnShape) {
  EXPECT_EQ(entry_sound_wav(EntrySound::None), "");
  std::string shapes[2];
  int n = 0;
  for (EntrySound sound : {EntrySound::Dupe, EntrySound::UnknownClub}) {
    const std::string wav = entry_sound_wav(sound);
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(le(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(wav, 20, 2), 1u);      // PCM
    EXPECT_EQ(le(wav, 22, 2), 1u);      // mono
    EXPECT_EQ(le(wav, 24, 4), 22050u);  // samples a second
    EXPECT_EQ(le(wav, 34, 2), 16u);     // bits
    EXPECT_EQ(wav.substr(36, 4), "data");
    const uint32_t data = le(wav, 40, 4);
    ASSERT_EQ(data, wav.size() - 44);
    const double seconds = data / 2 / 22050.0;
    EXPECT_GT(seconds, 0.1);  // heard, and short enough not to hide the next call
    EXPECT_LT(seconds, 0.4);
    // Loud (#) or silent (.) in steps of 20 ms: a dupe beeps twice, an unknown club once.
    std::string& shape = shapes[n++];
    for (uint32_t at = 0; at + 441 <= data / 2; at += 441) {
      int peak = 0;
      for (uint32_t i = at; i < at + 441 / 2; ++i)
        peak = std::max(peak, std::abs(static_cast<int16_t>(le(wav, 44 + 2 * i, 2))));
      const char mark = peak > 4000 ? '#' : '.';
      if (shape.empty() || shape.back() != mark) shape += mark;
    }
  }
  EXPECT_EQ(shapes[0], "#.#");
  EXPECT_EQ(shapes[1], "#");
}

}  // namespace

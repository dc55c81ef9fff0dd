/*
 * Records which sound a key gave and builds the short sounds as WAV files held in memory. Tones
 * and silences are appended as 16-bit samples at kRate. wav then puts the RIFF header in front,
 * and its sizes follow from the sample count.
 */
#include "logging/entry_sound.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

// Samples per second. The header's sample rate and byte rate (two bytes per mono sample) are both
// derived from it.
constexpr int kRate = 22050;

// A tone sliding from `from` to `to` Hz, faded in and out so that it does not click.
void add_tone(std::vector<int16_t>& samples, double from, double to, int ms) {
  // For example, 90 ms gives 22050*90/1000 = 1984 samples (integer division), and the 5 ms fade
  // gives 110 samples.
  const int n = kRate * ms / 1000;
  const int fade = kRate * 5 / 1000;
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    // The frequency moves linearly from `from` to `to`. Accumulating the phase keeps the wave
    // continuous while the frequency slides.
    const double f = from + (to - from) * i / n;
    phase += 2 * std::numbers::pi * f / kRate;
    // Rises from 0 to 1 over the first fade samples and falls back over the last ones. Peak 12000
    // stays well under the int16 limit.
    const double edge = std::min({1.0, double(i) / fade, double(n - i) / fade});
    samples.push_back(static_cast<int16_t>(std::sin(phase) * edge * 12000));
  }
}

void add_silence(std::vector<int16_t>& samples, int ms) {
  samples.insert(samples.end(), kRate * ms / 1000, 0);
}

void put_le(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string wav(const std::vector<int16_t>& samples) {
  // Byte size of the data chunk. 36 + data is the RIFF size: the 44-byte header less the 8 bytes
  // of "RIFF" and its size field.
  const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  put_le(out, 36 + data, 4);
  out += "WAVEfmt ";
  put_le(out, 16, 4);
  put_le(out, 1, 2);  // PCM
  put_le(out, 1, 2);  // mono
  put_le(out, kRate, 4);
  put_le(out, kRate * 2, 4);
  put_le(out, 2, 2);
  put_le(out, 16, 2);
  out += "data";
  put_le(out, data, 4);
  for (int16_t v : samples) put_le(out, static_cast<uint16_t>(v), 2);
  return out;
}

}  // namespace

void ring(Session& s, EntrySound sound) {
  s.display.sound = sound;
  // The counter changes even when the same sound is given again, so the window can tell a repeat
  // from no new sound.
  ++s.display.sound_count;
}

bool sounds_on(SoundChoice choice, bool screen_reader_running) {
  if (choice == SoundChoice::WithScreenReader) return screen_reader_running;
  return choice == SoundChoice::On;
}

std::string entry_sound_wav(EntrySound sound) {
  std::vector<int16_t> samples;
  switch (sound) {
    case EntrySound::None:
      return {};
    case EntrySound::Dupe:
      add_tone(samples, 330, 330, 90);
      add_silence(samples, 60);
      add_tone(samples, 330, 330, 90);
      break;
    case EntrySound::UnknownClub:
      add_tone(samples, 880, 1320, 160);
      break;
  }
  return wav(samples);
}

#pragma once
#include <string>

#include "session/session.h"

// Short sounds that tell the operator what matters without speech: a duplicate just logged
// and a club the club list lacks. The core says which sound a key gave; the window plays it.

// The sound of the key being handled, for the window to play (LogDisplay::sound, counted
// in sound_count so that the same sound twice is played twice).
void ring(Session& s, EntrySound sound);

// Whether the sounds play: as the operator chose, else while a screen reader runs.
bool sounds_on(SoundChoice choice, bool screen_reader_running);

// The sound as a WAV file (PCM, 16 bits, mono, 22050 Hz): two short low beeps for a
// duplicate, one rising high beep for an unknown club. Empty for EntrySound::None.
std::string entry_sound_wav(EntrySound sound);

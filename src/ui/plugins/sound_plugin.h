#pragma once
// What the sound plugin (libkova_sound.so) offers, found by name when the first sound plays.
class QObject;
class QString;

inline constexpr char kSoundPlugin[] = "kova_sound";
inline constexpr char kSoundEffectEntry[] = "kova_sound_effect";

// A sound effect playing the WAV file `wav`, owned by `parent`; its "play" slot plays it.
using SoundEffectEntry = QObject* (*)(const QString& wav, QObject* parent);
extern "C" QObject* kova_sound_effect(const QString& wav, QObject* parent);

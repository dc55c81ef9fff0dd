#pragma once
#include <QObject>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "session/session.h"

// Plays the short sounds of the contest loop (logging/entry_sound.h), loaded once from WAV
// files it writes into a folder of its own at the first sound (nothing at start-up), through
// the sound plugin loaded then. A machine without sound output stays silent.
class EntrySounds : public QObject {
  Q_OBJECT
 public:
  explicit EntrySounds(QObject* parent = nullptr);
  void play(EntrySound sound);
  // What was asked to play last, and how many times a sound was asked for.
  EntrySound lastPlayed() const { return last_; }
  int plays() const { return plays_; }
  // The file a sound plays from (empty when it could not be written).
  QString file(EntrySound sound) const;

 private:
  QObject* effect(EntrySound sound);
  std::unique_ptr<QTemporaryDir> folder_;
  // The sound plugin's maker of effects (a QSoundEffect each), found at the first sound.
  QObject* (*make_effect_)(const QString& wav, QObject* parent) = nullptr;
  std::map<EntrySound, QObject*> effects_;
  EntrySound last_ = EntrySound::None;
  int plays_ = 0;
};

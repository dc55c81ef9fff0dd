#include "ui/entry_sounds.h"

#include <QSoundEffect>
#include <QUrl>
#include <string>

#include "logging/entry_sound.h"
#include "model/io_error.h"
#include "model/text_file.h"

EntrySounds::EntrySounds(QObject* parent) : QObject(parent) {}

QString EntrySounds::file(EntrySound sound) const {
  if (!folder_ || !folder_->isValid() || sound == EntrySound::None) return {};
  return folder_->filePath(QString("sound%1.wav").arg(static_cast<int>(sound)));
}

// Made at the first play of each sound: a log typed in silence writes nothing.
QSoundEffect* EntrySounds::effect(EntrySound sound) {
  if (auto it = effects_.find(sound); it != effects_.end()) return it->second;
  if (!folder_) folder_ = std::make_unique<QTemporaryDir>();
  QSoundEffect* effect = nullptr;
  const QString path = file(sound);
  try {
    if (!path.isEmpty()) {
      text_file::write_or_throw(path.toStdString(), entry_sound_wav(sound));
      effect = new QSoundEffect(this);
      effect->setSource(QUrl::fromLocalFile(path));
      effect->setVolume(0.6f);
    }
  } catch (const IoError&) {
    // No room for a sound file: the operator still has the status line and the speech.
  }
  effects_[sound] = effect;
  return effect;
}

void EntrySounds::play(EntrySound sound) {
  if (sound == EntrySound::None) return;
  last_ = sound;
  ++plays_;
  if (QSoundEffect* e = effect(sound)) e->play();
}

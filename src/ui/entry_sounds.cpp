#include "ui/entry_sounds.h"

#include <string>

#include "logging/entry_sound.h"
#include "model/io_error.h"
#include "model/text_file.h"
#include "ui/plugin_library.h"
#include "ui/plugins/sound_plugin.h"

EntrySounds::EntrySounds(QObject* parent) : QObject(parent) {}

QString EntrySounds::file(EntrySound sound) const {
  if (!folder_ || !folder_->isValid() || sound == EntrySound::None) return {};
  return folder_->filePath(QString("sound%1.wav").arg(static_cast<int>(sound)));
}

// Made at the first play of each sound: a log typed in silence writes nothing, and the
// sound plugin loads then. Without the plugin the log is silent, as without sound output.
QObject* EntrySounds::effect(EntrySound sound) {
  if (auto it = effects_.find(sound); it != effects_.end()) return it->second;
  if (!folder_) folder_ = std::make_unique<QTemporaryDir>();
  if (!make_effect_)
    make_effect_ = reinterpret_cast<SoundEffectEntry>(plugin_entry(kSoundPlugin, kSoundEffectEntry));
  QObject* effect = nullptr;
  const QString path = file(sound);
  try {
    if (!path.isEmpty()) {
      text_file::write_or_throw(path.toStdString(), entry_sound_wav(sound));
      if (make_effect_) effect = make_effect_(path, this);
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
  if (QObject* e = effect(sound)) QMetaObject::invokeMethod(e, "play");
}

// The sound plugin: Qt Multimedia (and the sound server's libraries it brings) loads with
// the first sound of a run, not at start-up. Its entry is found by name (ui/entry_sounds).
#include <QSoundEffect>
#include <QUrl>

#include "ui/plugins/sound_plugin.h"

extern "C" Q_DECL_EXPORT QObject* kova_sound_effect(const QString& wav, QObject* parent) {
  auto* effect = new QSoundEffect(parent);
  effect->setSource(QUrl::fromLocalFile(wav));
  effect->setVolume(0.6f);
  return effect;
}

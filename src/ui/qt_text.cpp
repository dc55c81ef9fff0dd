#include "ui/qt_text.h"

#include <QFile>

#include "model/text_util.h"

QString toQt(const std::string& cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  for (char b : cp1252) out.append(QChar(static_cast<char16_t>(text::to_unicode(b))));
  return out;
}

std::string fromQt(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // Code points, so a character outside the first plane gives one "?", not two.
  for (char32_t u : text.toUcs4()) out.push_back(text::from_unicode(u));
  return text::one_line(out);
}

char keyFromQt(QChar typed) { return text::from_unicode(typed.unicode()); }

QString pathToQt(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string pathFromQt(const QString& path) {
  return text::one_line(QFile::encodeName(path).toStdString());
}

#include "ui/qt_text.h"

#include <QFile>
#include <algorithm>

#include "config/language.h"
#include "model/code_page.h"
#include "session/session.h"
#include "model/text_util.h"

QString toQt(const std::string& cp1252) {
  const std::u32string shown = text::shown_unicode(cp1252);
  return QString::fromUcs4(shown.data(), static_cast<qsizetype>(shown.size()));
}

QString toQt(const std::string& text, int code_page) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char b : text) out.append(QChar(static_cast<char16_t>(code_page::to_unicode(b, code_page))));
  return out;
}

QString programText(const LanguageTexts& language, Txt which) {
  const auto i = static_cast<std::size_t>(which);
  const bool french = i >= language.program_default.size() || language.program_default[i];
  return french ? toQt(language.text(which)) : toQt(language.text(which), language.code_page);
}

QString interfaceText(const LanguageTexts& language, const std::string& text) {
  // Only a language written in another code page reads its own texts otherwise than the
  // rest: the search for them (over all its texts) is left out for the others, and for a
  // text of plain ASCII, the same in every code page. Windows run this at every key.
  const auto plain = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  if (language.code_page != code_page::kCentralEuropean ||
      std::all_of(text.begin(), text.end(), plain))
    return toQt(text);
  QString out;
  std::size_t at = 0;
  for (const TextSpan& own : language_text_spans(language, text)) {
    out += toQt(text.substr(at, own.start - at));
    out += toQt(text.substr(own.start, own.length), language.code_page);
    at = own.start + own.length;
  }
  return out + toQt(text.substr(at));
}

QString work_file_filter(const LanguageTexts& language) {
  return QString("%1 (*.160)").arg(interfaceText(language, language.text(Txt::FilterWorkFile)));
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

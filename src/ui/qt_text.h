#pragma once
#include <QString>
#include <string>

// The windows' edge between Qt's Unicode and the core's Windows-1252 bytes.
QString toQt(const std::string& cp1252);
// A character that Windows-1252 cannot hold becomes "?".
std::string fromQt(const QString& text);

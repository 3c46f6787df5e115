// JSON fixtures written with single quotes, so they read well in C++ string
// literals: J("{'a':1}") is the text {"a":1}, JP parses it.
#pragma once

#include "core/json.h"

#include <QString>

inline QString J(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('\''), QLatin1Char('"')); }
inline Json JP(const QString& text) { return Json::parse(text.toStdString()); }

#ifndef QTPRINTING_H
#define QTPRINTING_H

#include <ostream>

#include <QString>

// Lets GoogleTest show a QString as its text when an expectation fails.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

#endif

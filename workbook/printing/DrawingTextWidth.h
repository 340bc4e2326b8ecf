#pragma once

#include <QChar>
#include <QStringView>

namespace printing {

// The width in ems at which the spreadsheet application prints a character of a drawing's text
// (a table's label in a shape): a digit or a Latin letter about 0.65 of an em ("竹11" at 16
// points takes 36 points, not 32), a half-width kana half an em, every other character a whole em.
double drawingTextEms(QChar c);

// The sum of drawingTextEms over the characters of `text`.
double drawingTextEms(QStringView text);

} // namespace printing

#pragma once

#include <QString>

namespace ui {

// The family the system's font configuration finds for the font name `name`, as it finds it for a
// document that asks for no language of its own (`fc-match NAME` in the C locale): the same on
// every machine with the same fonts, whatever the user's locale. A user's locale would otherwise
// choose the stand-in for a font that is not installed (Noto Sans CJK JP under ja_JP for
// ＭＳ Ｐゴシック, DejaVu Sans under C) and with it the width of every printed column.
QString familyTheSystemFinds(const QString& name);

} // namespace ui

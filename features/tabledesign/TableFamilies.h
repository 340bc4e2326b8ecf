#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The shapes of a table and the chair arrangements of each shape family, as the per-table
// settings and the attribute copy list them, and the colour texts as their boxes show them.
namespace tabledesign {

// The five shapes, list index 0 to 4.
const QStringList& shapeList();
// The list index of a shape text; -1 for a text that is no entry (the empty text included).
int shapeIndex(QStringView shape);
// Shapes 0 (round) and 4 (octagon) form the round family; every other index, also "no entry",
// lists the rectangular family's arrangements.
bool isRoundFamily(int shapeIndex);
// The arrangements of the family of `shapeIndex`: three for the round family, six otherwise.
const QStringList& arrangementList(int shapeIndex);
// The index of `arrangement` in the family's list; -1 when it is not there.
int arrangementIndex(int shapeIndex, QStringView arrangement);
// The clockwise arrangement of a family: what an emptied arrangement box becomes.
QString clockwiseArrangement(int shapeIndex);

// 3 m in the length unit "mm", "cm" or "m": the size above which a round table is questioned.
float threeMetresIn(QStringView unitName);

// The box colours of the per-table windows.
inline const QColor kEntryColor{255, 255, 128};   // &H80FFFF: a box the user types into
inline const QColor kNameBoxColor{192, 255, 255}; // &HFFFFC0: a table's name box
inline const QColor kFailedColor{255, 0, 255};    // &HFF00FF: a box that failed a check
inline const QColor kButtonFace{240, 240, 240};   // a row without a table, the number boxes

// The colour of an attribute colour text ("H" and the colour number's hexadecimal digits, blue
// first; a leading "&" allowed, fewer than six digits read as the number they give); nothing for
// a text that is no colour.
std::optional<QColor> colorOfText(QStringView text);
// The attribute colour text of a colour: "H" and six upper-case hexadecimal digits.
QString textOfColor(const QColor& color);

// ColorHexText: a text that begins with "H" stays; any other is read as a decimal colour number
// and becomes its attribute text (255 gives "H0000FF"); a text that is no number gives black.
QString colorHexText(QStringView text);

// A single-precision length or angle as its box shows it.
QString numberText(float value);

} // namespace tabledesign

#pragma once

class QLineEdit;

namespace ui {

// The width a text box needs to show `box`'s text whole: the text, its inner margins and frame.
int widthForText(const QLineEdit& box);

// Widens a read-only box, at least to the width it has, so that it shows its whole text, up to
// `widest` pixels; a text wider still shows its beginning.
void widenToText(QLineEdit& box, int widest);

// A read-only box whose text may be longer than any box by nature (the workbook window's formula
// bar, which shows a cell's whole formula): the layout check does not take its part for a fault.
void showsLongTextsInPart(QLineEdit& box);
bool showsLongTextsInPartByNature(const QLineEdit& box);

} // namespace ui

#pragma once

class QLineEdit;

namespace ui {

// The width a text box needs to show `box`'s text whole: the text, its inner margins and frame.
int widthForText(const QLineEdit& box);

// Widens a read-only box, at least to the width it has, so that it shows its whole text, up to
// `widest` pixels; a text wider still shows its beginning.
void widenToText(QLineEdit& box, int widest);

} // namespace ui

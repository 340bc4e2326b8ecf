#pragma once

class QLabel;
class QWidget;

namespace ui {

// Wraps a label's text at the label's width as Japanese text is broken (japaneseLines), again at
// each resize and for each new text: Qt's own word wrap breaks Japanese text between any two
// characters, inside words ("とき|は"). The label's text() then holds the lines it shows. A label
// already wrapped so is left as it is; a label of rich text is left to Qt's word wrap.
void wrapAsJapanese(QLabel& label);

// Wraps so every label within `window` that wraps its text (wordWrap()), but the boxes of the
// arrangement grids (GridBox), whose text is their table's number and name.
void wrapLabelsAsJapanese(QWidget& window);

} // namespace ui

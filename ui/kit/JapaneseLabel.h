#pragma once

class QLabel;

namespace ui {

// Wraps a label's text at the label's width as Japanese text is broken (japaneseLines), again at
// each resize and for each new text: Qt's own word wrap breaks Japanese text between any two
// characters, inside words ("とき|は").
void wrapAsJapanese(QLabel& label);

} // namespace ui

#pragma once

namespace ui {

// How much larger than the system's font the application's font is (1 when it is not larger).
// Windows laid out in fixed twips enlarge their places by it, as a desktop at a larger text size
// enlarges the windows, so that every caption still shows whole.
double fontScale();

} // namespace ui

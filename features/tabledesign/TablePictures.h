#pragma once

#include <QImage>
#include <functional>

namespace tabledesign {

// Draws a picture of a table for the attribute copy: the shape list's index (0 "1.丸テーブル" to
// 4 "5.八角形テーブル"), the chair order's index and the chairs; filled by the program.
using TablePicture = std::function<QImage(int shape, int order, int chairs)>;

} // namespace tabledesign

#pragma once

#include <QString>

class QLabel;
class QWidget;

// The sketches that the guide windows show beside their boxes, drawn by the program.
namespace drawingsettings {

enum class GuideSketch {
    HeadTable,    // Image10: the head table marked "高砂"
    SeatingChart, // Image7: the head table "高砂" with twelve numbered guest tables below it
    RoundTable,   // ImageTbl1, ImageCircle: a round table with its chairs
    RectTable,    // ImageTbl2, ImageRect: a rectangular table, chairs numbered along its sides
    Chair,        // Image4: a chair
    CopiedTables, // Image2: sixteen numbered tables in four rows, the last stepping down
    ChairOrder,   // Image6: chairs numbered alternately right and left of a table
};

// A picture label named `name` (the guide's control name) showing `sketch`.
QLabel* guidePicture(QWidget* parent, const QString& name, GuideSketch sketch);

} // namespace drawingsettings

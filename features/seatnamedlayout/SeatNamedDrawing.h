#pragma once

// The drawing of the seat-named layout sheet "5.1ﾃｰﾌﾞﾙﾚｲｱｳﾄ(席次付)" from the seat-input sheet,
// the drawn floor layout and the guest list: the clean-up of an earlier drawing, the title box,
// the guidance panel, the head table with its principals and every table with the names of its
// guests, and the white frame of the guidance panel.

#include "features/seatnamedlayout/SeatNamedSettings.h"
#include "workbook/guests/GuestColumns.h"

#include <QString>
#include <memory>
#include <optional>

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace seatnamedlayout {

// The bound edited workbook as the window works on it.
struct SeatNamedBook {
    std::shared_ptr<xl::Workbook> edited;
    bool banquetMode = false;
    QString seatInputPassword; // the role of "3.席次入力", whose copy the seat-named sheet is
    guests::GuestColumns guestColumns;

    xl::Worksheet& sheet(QStringView name) const;
    bool hasSheet(QStringView name) const;
};

struct DrawOutcome {
    bool headTableDrawn = false; // the layout drew a head table first: the tables start at Smb2
    bool headTableFailed = false;
    bool tablesFailed = false; // the table step stopped at a table it could not draw
    int tablesDrawn = 0;
};

// The shapes the drawing names on the seat-named sheet.
QString tableGroupName(int drawingNumber); // SekijiTbl<k>
QString leftBoxName(int drawingNumber);    // SekijiNameL<k>
QString rightBoxName(int drawingNumber);   // SekijiNameR<k>

class SeatNamedDrawing {
public:
    SeatNamedDrawing(const SeatNamedBook& book, xl::Worksheet& target);

    // The whole drawing. A failure of the head table is reported in the outcome and the tables
    // are drawn beside their own groups all the same; a failure of a table ends the table step
    // and skips the guidance frame. Failures of the title and panel are passed over. A table's
    // boxes take the window's fonts, made smaller where their lines would run past the rows of
    // the table's block into the tables below. The sheet's print is then laid out anew: its
    // tables, boxes and panel whole on pages at a scale that prints every word at 6 points and
    // the names at 8 (seatblocks::fitDrawingPrint).
    DrawOutcome draw(const Settings& settings);

private:
    void cleanUp();
    void drawTitle(const Settings& settings);
    void copyGuidance();
    void drawHeadTable(const Settings& settings);
    void drawTables(const Settings& settings, int firstDrawingNumber, DrawOutcome& outcome);
    void frameGuidance();
    // The smallest name font of the boxes drawn, for the print.
    void noteNameFont(const Settings& settings);
    void fitPrint();
    // The title box, 750 points wide at 26 points, made as narrow as a page `pagePoints` wide (at
    // 100 %) holds its cells, its type in proportion (6 points at least), so that one page prints
    // it; whether it was narrowed.
    bool narrowTitle(double pagePoints);
    // The width at 100 % of the page the sheet's print takes at its scale; 0 where it is fitted
    // to one page, which holds the title whole.
    double printedTitleRoom() const;

    const SeatNamedBook& book_;
    xl::Worksheet& target_;
    std::optional<int> smallestNames_;
};

} // namespace seatnamedlayout

#pragma once

// What the three print-sheet builders share: the bound edited workbook and the template sheet
// "管理", the passwords they need, the arrangement read from "8.ﾃｰﾌﾞﾙ属性", the progress that an
// error report shows, and the fresh-sheet road: every build copies the seat-input sheet into a
// new sheet, empties it of everything the copy brought, builds there, and replaces the sheet of
// the same name only when the build has succeeded.

#include "features/printsheets/PrintFonts.h"
#include "features/printsheets/PrintLayout.h"
#include "workbook/seatblocks/BlockGeometry.h"
#include "xl/core/CellAddress.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace xl {
class Range;
class Workbook;
class Worksheet;
} // namespace xl

namespace printsheets {

// Where a build is, for the error report: the table it works on and the step it reached. Every
// command starts from 0, so a report never shows the numbers of an earlier command.
struct BuildProgress {
    int tableNo = 0;
    int procNo = 0;
};

struct PrintBook {
    std::shared_ptr<xl::Workbook> edited;
    std::shared_ptr<xl::Worksheet> kanri; // the environment workbook's "管理"
    QString seatInputPassword;            // the role of "3.席次入力" and its print sheets
    QString templatesPassword;            // the role of "管理"
    bool banquetMode = false;
    QString userName;
    std::function<QDateTime()> now = [] {
        return QDateTime::currentDateTime();
    };
    PrintLayout layout = PrintLayout::standard();

    xl::Worksheet& sheet(QStringView name) const;
    std::shared_ptr<xl::Worksheet> sheetHandle(QStringView name) const;
    bool hasSheet(QStringView name) const;
    // Sheet 1 of the mode.
    xl::Worksheet& sheet1() const;
};

// The arrangement as the print sheets read it.
struct Arrangement {
    int tableCount = 0;
    int seatsPerTable = 0;
    std::optional<seatblocks::BlockGeometry> geometry; // the seat-input sheet's, as recorded
    int rightmostColumn = 0;                           // R3
    int highestColumn = 0;                             // O3
    int highestPage = 1;                               // CL3 when the pages are joined, else 1
    std::vector<PrintTable> tables;
    bool oneGridColumn() const;
};
// With `joinPages`, the arrangement of the three grid pages as the three-page window's opening
// left it (joinPageColumns): each table's column as stored, the highest page from CL3.
Arrangement readArrangement(xl::Worksheet& tableAttributes, bool joinPages = false);

// The three-page window's opening with tables on more than one page: every table's column (O)
// kept in S and O set to its column in the grid pages joined side by side, by the page-gap type
// (CL2) and the table's page (CL); a page or gap type outside the rule keeps O. The print
// commands then place the tables of pages 2 and 3 right of page 1. Returns the highest page.
int joinPageColumns(xl::Worksheet& tableAttributes);
// The window's end after an opening that joined the pages: every table's column back from S.
void restorePageColumns(xl::Worksheet& tableAttributes);

// How a build labels the grid rows of a formal dinner: "行 1" as the standard sheets and the
// three-page serving table write it, "1行" as the three-page chart writes it.
enum class RowLabel { WordFirst, NumberFirst };

// The formal-dinner arrangement's grid-row labels and row-shift flags (U1:AI2 of
// "8.ﾃｰﾌﾞﾙ属性"): when sheet 1 D19 names the formal dinner and U1 is empty, every row labelled and
// the odd rows shifted. A build writes them before it reads the arrangement, so that its first
// run staggers the rows as every later one does.
void writeFormalDinnerRows(const PrintBook& book, RowLabel label);

// The options of a build that the dialog holds.
struct BuildOptions {
    PrintFonts fonts;
    bool copyGuard = true;
    bool keepTableDrawings = false; // "テーブル図形は変更しない"
    bool withNames = true;          // "お名前を表示する"
    int lastRow = 0;                // the extent of the seat-input area to clear
    int lastColumn = 0;
};

// A sheet made from the seat-input sheet under a working name: on success it takes the place and
// the name of the sheet it replaces; if the build fails, the destructor removes it.
class FreshSheet {
public:
    FreshSheet(const PrintBook& book, const QString& finalName, const BuildOptions& options);
    ~FreshSheet();
    FreshSheet(const FreshSheet&) = delete;
    FreshSheet& operator=(const FreshSheet&) = delete;

    xl::Worksheet& sheet() const { return *sheet_; }
    const std::shared_ptr<xl::Worksheet>& handle() const { return sheet_; }
    // The sheet it will replace, or null on a first build.
    const std::shared_ptr<xl::Worksheet>& previous() const { return previous_; }
    // Deletes the previous sheet, names this one and puts it in its place; the names defined by
    // `defineNames` are then added against the final name.
    void replace();

private:
    // Everything the copy brought goes; `used` is the area of the copied sheet's cells.
    void empty(const BuildOptions& options, const xl::Rect& used);

    const PrintBook& book_;
    QString finalName_;
    std::shared_ptr<xl::Worksheet> sheet_;
    std::shared_ptr<xl::Worksheet> previous_;
    bool replaced_ = false;
};

// Copies a template range of "管理" to `cell` of `target`: formats, then (unless `formatsOnly`)
// formulas. "管理" is shown only for the copy and hidden again.
void pasteTemplate(const PrintBook& book, const xl::Rect& source, xl::Worksheet& target,
                   xl::CellPos cell, bool formatsOnly = false);

// The boxes' font on `range`: name, style and size as the boxes hold them, automatic colour.
void applyFont(const xl::Range& range, const FontBoxes& font, FontGroup group);

// Shows a finished sheet: activated, normal view, zoom 75 and `cell` selected.
void showFinished(xl::Worksheet& sheet, QStringView cell);

// The history message of a made sheet: "…を作成しました。・ﾃｰﾌﾞﾙ数:N　椅子の数:S".
QString madeMessage(QStringView made, int tables, int seats);
void appendHistory(const PrintBook& book, const QString& message);

} // namespace printsheets

#pragma once

#include "features/tabledesign/FieldCheck.h"
#include "workbook/tables/SharedArrangement.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace xl {
class Worksheet;
}

namespace tabledesign {

// The controls of the per-table settings window, as the field checks name their boxes.
enum PerTableControl : int {
    TextNo = 1,
    TextTableName,
    TextChairCnt,
    TextChairRightCnt,
    ComboTableType,
    TextX,
    TextY,
    TextAngle,
    ComboChairType,
    TextTableCol,
    TextChairCol,
    TextTakasagoName,
    TextTakasago,
    TextBoxTakasagoSpYA,
    TextXsp,
    TextYsp,
    TextTakasagoTableCoror,
    TextTakasagoChairCoror,
};

// The check kinds of a single box (FieldInputChk).
enum class FieldKind : int {
    Seats = 1,
    SideSeats = 2,
    Shape = 3,
    Width = 4,
    Depth = 5,
    Angle = 6,
    HeadSeats = 7,
    SpacingX = 8,
    SpacingY = 9,
    Arrangement = 10,
    HeadGap = 13,
};

// One row of the shown page as its controls hold it.
struct PerTableRow {
    QString number; // TextNo: empty for a row without a table
    QString name;
    QString chairs;     // TextChairCnt
    QString sideChairs; // TextChairRightCnt
    QString shape;      // ComboTableType's text
    int shapeIndex = -1;
    QString width, depth, angle;
    QStringList arrangements; // ComboChairType's list
    QString arrangement;      // its text
    int arrangementIndex = -1;
    QString tableColor; // RowTblColor
    QString chairColor; // RowChairColor
    bool enabled = false;
    bool holdsTable() const { return !number.isEmpty(); }
};

// The head-table and spacing boxes.
struct HeadBoxes {
    QString name;       // TextTakasagoName
    QString seats;      // TextTakasago
    QString gap;        // TextBoxTakasagoSpYA
    QString spacingX;   // TextXsp
    QString spacingY;   // TextYsp
    QString tableColor; // TakasagoTblColorHex
    QString chairColor; // TakasagoChairColorHex
};

// The sheets of the bound edited workbook that the window reads and writes.
struct PerTableSheets {
    std::shared_ptr<xl::Worksheet> tables;  // "8.ﾃｰﾌﾞﾙ属性"
    std::shared_ptr<xl::Worksheet> summary; // "7.集計表"
    std::shared_ptr<xl::Worksheet> layout; // "5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ", activated after the loading
};

struct PerTableContext {
    QString unitName = QStringLiteral("mm"); // UnitName
    QString headTableName = QStringLiteral("高砂");
};

// What the model asks of its window.
class PerTableView {
public:
    virtual ~PerTableView() = default;
    virtual void refresh() = 0;
    // The error sound of a hint (`hand`) or the plain beep.
    virtual void beep(bool hand) = 0;
};

// The per-table settings (FrmTblPlanEX1) without its window: the working lists of every table,
// the page of 15 rows shown from them, the checks of single boxes and of a page, the colour
// choice, the seat take-over, and the commit to "8.ﾃｰﾌﾞﾙ属性" and the shared lists.
class PerTableSettings {
public:
    static constexpr int kRowsPerPage = 15;
    // The pages that `tables` tables fill (at least one).
    static int pageCount(int tables);
    // The table shown in row `row` (1 to 15) of page `page`.
    static int tableOf(int page, int row) { return (page - 1) * kRowsPerPage + row; }

    PerTableSettings(PerTableSheets sheets, tables::SharedArrangement& shared,
                     PerTableContext context);

    void setView(PerTableView* view) { view_ = view; }

    // Form_Load: the working lists from the shared ones, every table's attributes written to the
    // store, page 1 shown. False after the file-closed warning: the window is to unload.
    bool load();

    // State the window shows.
    int pageNo() const { return pageNo_; }
    int tableTotal() const { return tableTotal_; }
    bool inputError() const { return inputError_; }
    int currentRow() const { return currentRow_; } // TblPlanEXRow
    void setCurrentRow(int row) { currentRow_ = row; }
    QString hint() const { return hint_; } // LabelErrorMsg
    QString pageLabel() const;             // "(  1ページ )"
    QString unitLabel() const;             // "( 単位： mm )"
    QString tableCountText() const;        // " 16"
    PerTableRow& row(int r) { return rows_[std::size_t(r - 1)]; }
    const PerTableRow& row(int r) const { return rows_[std::size_t(r - 1)]; }
    HeadBoxes& head() { return head_; }
    const HeadBoxes& head() const { return head_; }
    QColor boxColor(PerTableControl control, int row = 0) const;
    std::vector<tables::TableAttributes>& working() { return working_; }
    const std::vector<tables::TableAttributes>& working() const { return working_; }
    // The head table's name as the last commit set it.
    QString headTableName() const { return context_.headTableName; }
    QString unitName() const { return context_.unitName; }

    // Page switch: CmdPrev and CmdNext.
    void previousPage();
    void nextPage();
    // PageInputChk: true when the shown page passed.
    bool pageInputCheck();
    void pageDataDisplay();

    // The focus handlers.
    void fieldCheck(int row, FieldKind kind); // FieldInputChk
    void shapeLeft(int row);                  // the shape box loses the focus
    void arrangementLeft(int row);            // the arrangement box loses the focus
    void markRow(int row);                    // RowNoMark
    void unmarkRow();                         // RowNoUnmark
    // ColorChoice: the colour dialog from the box's colour; the colour kept as a colour text.
    // `row` 0 with TextTakasagoTableCoror or TextTakasagoChairCoror for the head table.
    void chooseColor(PerTableControl box, int row);

    // CommandGetSekijiChair: every table's seats from its guests on "7.集計表" row 10.
    void takeOverSeats();
    // CommandAllCommon: the page checked and stored, the current row marked, then `openCopy`
    // (the attribute copy dialog, which edits the working lists and the shown rows).
    void copyAttributes(const std::function<void()>& openCopy);
    // 決定: every table and box checked, then the working lists copied into the shared ones and
    // written to the store. True when the window is to unload.
    bool commit();
    // ｷｬﾝｾﾙ after its question: true when the window is to unload.
    bool cancel();

    // The attribute copy's road into the shown rows.
    void fillRow(int r, int table, const tables::TableAttributes& attributes);

private:
    void refresh();
    // PageDataSave: the shown rows into the working lists; throws when a shown value cannot be
    // kept, which storePage reports.
    void pageDataSave();
    // The shown page stored; a value that cannot be kept ends the command with its message.
    bool storePage();
    void paint(BoxId box, const QColor& color);
    CheckRun run(bool counting, bool quiet = false);
    // The checks of one row of the page; false when a box was no number (the check ends).
    void checkRow(CheckRun& run, PerTableRow& row, int r);
    bool checkPage(CheckRun& run, bool forCommit);
    // The tables of the pages not shown, judged quietly; a page that fails is shown and checked
    // aloud. True when every table passed.
    bool otherPagesPass();
    void fieldRules(CheckRun& run, int r, FieldKind kind);
    void emptyRow(int r);
    void writeTable(int table);
    void writeAll();
    float threeMetres() const;

    PerTableSheets sheets_;
    tables::SharedArrangement& shared_;
    PerTableContext context_;
    PerTableView* view_ = nullptr;

    std::vector<tables::TableAttributes> working_;
    std::array<PerTableRow, kRowsPerPage> rows_;
    HeadBoxes head_;
    std::map<std::pair<int, int>, QColor> colors_;
    int pageNo_ = 1;
    int tableTotal_ = 0;
    bool inputError_ = false;
    int currentRow_ = 1;
    QString hint_;
    float spacingXAtLoad_ = 0; // XspAtLoad
    float spacingYAtLoad_ = 0; // YspAtLoad
};

} // namespace tabledesign

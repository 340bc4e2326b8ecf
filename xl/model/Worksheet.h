#pragma once

#include "xl/core/CellAddress.h"
#include "xl/core/ChangeMark.h"
#include "xl/core/Value.h"
#include "xl/model/CellStore.h"
#include "xl/model/Constants.h"
#include "xl/model/KeptContent.h"
#include "xl/model/MergeIndex.h"
#include "xl/model/Protection.h"
#include "xl/model/SheetFeatures.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace xl {

namespace drawing {
class GridGeometry;
class Shapes;
} // namespace drawing

class Application;
class PageBreaks;
class PageSetup;
class Range;
class StyleTable;
class Workbook;

struct ColumnProps {
    double width = -1; // characters of the default font; negative: the sheet's standard width
    std::uint32_t format = 0;
    bool customFormat = false;
    bool hidden = false;
    bool collapsed = false;        // the outline group that follows is collapsed
    std::uint8_t outlineLevel = 0; // 0 … 7
    // The application fitted the width to the column's contents; a width set anew drops it.
    bool bestFit = false;
    bool isDefault() const {
        return width < 0 && !customFormat && !hidden && !collapsed && !outlineLevel;
    }
    friend bool operator==(const ColumnProps&, const ColumnProps&) = default;
};

// How the sheet is shown: the parts of the window that the file keeps per sheet.
struct SheetView {
    int zoom = 100;
    bool showGridlines = true;
    bool showHeadings = true;
    bool tabSelected = false;
    CellPos topLeftCell{1, 1};
    CellPos activeCell{1, 1};
    std::vector<Rect> selection{Rect::cell(1, 1)};
    int frozenRows = 0;
    int frozenColumns = 0;
    bool frozenSplit = false; // frozen panes that become a split when they are unfrozen
    // A split without frozen panes: where it divides the window, in twentieths of a point from
    // its top left, and the first cell of the pane right of and below it.
    double splitLeft = 0;
    double splitTop = 0;
    CellPos splitTopLeft{1, 1};
    QString activePane; // of a split: "topLeft", "topRight", "bottomLeft" or "bottomRight"
    QString viewMode;   // "normal", "pageBreakPreview", "pageLayout"

    bool isSplit() const {
        return !frozenRows && !frozenColumns && (splitLeft > 0 || splitTop > 0);
    }
};

// A worksheet: its cells, column and row sizes, merged areas, protection and view. Handles to a
// sheet stay valid objects after the sheet is deleted or its workbook closed; every member then
// fails with ErrorNumber::ObjectDisconnected.
class Worksheet : public std::enable_shared_from_this<Worksheet> {
public:
    using Id = std::uint32_t;

    Worksheet(Workbook& parent, const QString& name);
    ~Worksheet();
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    Id id() const { return id_; }
    Workbook& parent() const;
    Application& application() const;
    bool isAlive() const { return parent_ != nullptr; }

    QString name() const;
    void setName(const QString& name);
    int index() const; // 1-based position in the workbook
    SheetVisibility visible() const;
    void setVisible(SheetVisibility v);
    void activate();
    void select();
    // Deletes the sheet from its workbook (the application's Worksheet.Delete).
    void deleteSheet();
    // Copies the sheet before or after a sheet of this or another workbook; the copy is named as
    // the application names it ("名前 (2)") and takes local copies of the names that refer to it.
    std::shared_ptr<Worksheet> copy(Worksheet* before, Worksheet* after = nullptr);
    void move(Worksheet* before, Worksheet* after = nullptr);

    // Ranges.
    Range range(QStringView address);
    Range range(const Range& first, const Range& last);
    Range cells();
    Range cells(int row, int column);
    Range rows(int row);
    Range rows(QStringView rows); // "2:5"
    Range columns(int column);
    Range columns(QStringView columns); // "A:C"
    Range usedRange();

    // Protection.
    void protect(const ProtectOptions& options = {});
    void unprotect(const QString& password = {});
    const SheetProtection& protection() const;
    bool protectContents() const { return protection().contents; }
    bool protectDrawingObjects() const { return protection().drawingObjects; }
    bool protectScenarios() const { return protection().scenarios; }
    bool protectionMode() const { return protection().userInterfaceOnly; }
    // Throws as the application does when the program's code (or the user, while the workbook
    // window edits) may not make an edit of `kind` to `area`.
    void checkEdit(EditKind kind, const Rect& area) const;
    void checkEdit(EditKind kind) const;

    // Sizes. Column widths in characters of the default font, row heights in points.
    double standardWidth() const;
    void setStandardWidth(double width);
    double standardHeight() const;
    void setStandardHeight(double height);
    double columnWidth(int column) const;
    double rowHeight(int row) const;
    bool columnHidden(int column) const;
    bool rowHidden(int row) const;
    // Rows hidden unless shown one by one (the file's zeroHeight): a row of such a sheet shows
    // when it is marked shown or has a height of its own, and is not hidden.
    bool rowsHiddenByDefault() const { return rowsHiddenByDefault_; }
    void setRowsHiddenByDefaultUnchecked(bool on) { rowsHiddenByDefault_ = on; }
    double columnLeftPoints(int column) const; // distance from the sheet's left edge
    double rowTopPoints(int row) const;
    double columnWidthPoints(int column) const;

    // The sheet's shapes (tables and chairs of a layout, text boxes, pictures).
    drawing::Shapes& shapes();
    const drawing::Shapes& shapes() const;
    // The sheet's column and row edges in points, as the shapes are placed against them.
    drawing::GridGeometry geometry() const;
    // Runs a change of column widths or row heights; shapes that move with cells follow it.
    void resizeCells(const std::function<void()>& change);
    // A number that changes with every edit of the shapes (see ChangeMark).
    std::uint64_t shapesRevision() const { return shapesMark_.revision(); }

    // Model access for the engine's own layers (ranges, file formats, the workbook window): the
    // cells with every formula of the workbook linked (see WorkbookCalculation::keepPending).
    CellStore& cellStore() {
        linkFormulas();
        return cells_;
    }
    const CellStore& cellStore() const {
        linkFormulas();
        return cells_;
    }
    // The cell records as stored, formulas pending or not: for what reads no formula of them
    // (the extent, a save's stamps and frames).
    const CellStore& storedCells() const { return cells_; }
    // Whether the workbook's formulas wait to be linked: set by the reading, cleared by linking.
    void setFormulasPending(bool pending) { formulasPending_ = pending; }
    bool formulasPending() const { return formulasPending_; }
    // Puts the record compiled for a pending formula into its cell, which keeps the value it
    // stored and counts as unchanged.
    void linkPendingFormula(int row, int column, std::uint32_t id);
    // Takes back the cells' revision after pending formulas were linked (CellStore::keepRevision).
    void keepCellsRevision(std::uint64_t revision) { cells_.keepRevision(revision); }
    const ColumnProps& columnProps(int column) const;
    ColumnProps& columnPropsForWrite(int column);
    int columnPropsCount() const { return static_cast<int>(columns_.size()); }
    // The merged areas. A change through the mutable list drops the index by which mergeMeets
    // answers (a reference to it is not kept past the change); addMerge keeps the index.
    std::vector<Rect>& merges() {
        mergeIndex_.clear();
        return merges_;
    }
    const std::vector<Rect>& merges() const { return merges_; }
    // Adds a merged area that meets no other.
    void addMerge(const Rect& area) {
        merges_.push_back(area);
        mergeIndex_.add(area, merges_.size() - 1);
    }
    // Whether a merged area meets `area`.
    bool mergeMeets(const Rect& area) { return mergeIndex_.meets(merges_, area); }
    // Whether a merged area meets `area` without lying inside it.
    bool mergeStraddles(const Rect& area) { return mergeIndex_.straddles(merges_, area); }
    // The merged areas inside `area`, in the list's order.
    std::vector<Rect> mergesInside(const Rect& area) { return mergeIndex_.inside(merges_, area); }
    // The merged area that holds the cell, if one does.
    std::optional<Rect> mergeHolding(CellPos cell) { return mergeIndex_.containing(merges_, cell); }
    SheetView& view() { return view_; }
    const SheetView& view() const { return view_; }
    SheetProtection& protectionRecord() { return protection_; }
    StyleTable& styles() const;
    // The format a cell shows: its own; for a cell not stored, its row's, else its column's.
    std::uint32_t effectiveFormat(int row, int column) const;
    // The format of a cell known not to be stored, without searching its row for it.
    std::uint32_t unstoredFormat(int row, int column) const;
    // The value of a cell (computed for a formula).
    Value cellValue(int row, int column) const;
    // Whether cellValue can be a text, told without computing the cell's formula: false for an
    // empty cell, a constant that is no text and a formula that gives no text whatever it reads
    // (formula::mayGiveText), so that a reader after texts passes those by. A formula that
    // waits to be linked (see setFormulasPending) may give one: asking links nothing.
    bool cellMayHoldText(int row, int column) const;
    bool cellHasFormula(int row, int column) const;

    // Writes of the model's own layers; each checks protection for `kind` on its cell.
    void writeValue(int row, int column, const Value& value);
    void clearCell(int row, int column, bool contents, bool formats);
    // The same for every cell record of a block; the calculation hears of the block once, so
    // that what reads it is gathered once rather than once for each cell.
    void clearCells(const Rect& area, bool contents, bool formats);
    // Puts the workbook's formula record `id` (see Calculation) into a cell.
    void writeFormula(int row, int column, std::uint32_t id);
    // The formula of a cell as text with its "=", in A1 or R1C1 notation; "" for none.
    QString formulaText(int row, int column, bool r1c1) const;
    void applyFormat(const Rect& area, const std::function<std::uint32_t(std::uint32_t)>& change);

    // Validation, conditional formats, phonetic text, page setup (see SheetFeatures).
    SheetFeatures& features() { return features_; }
    const SheetFeatures& features() const { return features_; }

    // Worksheet.PageSetup, and the manual page breaks (HPageBreaks before rows, VPageBreaks
    // before columns).
    PageSetup pageSetup();
    PageBreaks hPageBreaks();
    PageBreaks vPageBreaks();
    void resetAllPageBreaks();

    // What of the sheet's file part the engine does not model, kept and written back in place.
    KeptContent& kept() { return kept_; }
    const KeptContent& kept() const { return kept_; }

    // Settings for the file formats and copies, without the checks of the public setters.
    void setStandardWidthUnchecked(double width) { standardWidth_ = width; }
    void setStandardHeightUnchecked(double height) { standardHeight_ = height; }
    void setVisibleUnchecked(SheetVisibility v) { visibility_ = v; }

    // Called by the workbook when the sheet leaves it: every later member call fails.
    void detach();

private:
    friend class Workbook;
    void checkAlive() const;
    void linkFormulas() const {
        if (formulasPending_)
            linkPendingFormulas();
    }
    void linkPendingFormulas() const;
    bool anyLocked(const Rect& area) const;
    // Whether a row with the record `r` (null for none) is hidden; see rowsHiddenByDefault.
    bool hiddenRow(const Row* r) const;
    // Fails with 1004 when `area` covers part of an array formula's block.
    void checkArrays(const Rect& area) const;
    // Tells the calculation that a cell's content changed.
    void contentChanged(int row, int column, bool hadFormula);
    // Clears parts of a cell's record in place, without telling the calculation; whether it
    // lost a value or formula.
    static bool clearCellParts(Cell& cell, bool contents, bool formats);

    Workbook* parent_;
    Id id_;
    QString name_;
    SheetVisibility visibility_ = SheetVisibility::Visible;
    CellStore cells_;
    std::vector<ColumnProps> columns_; // by column - 1; columns beyond take the defaults
    std::vector<Rect> merges_;
    MergeIndex mergeIndex_;
    SheetProtection protection_;
    std::unique_ptr<drawing::Shapes> shapes_;
    ChangeMark shapesMark_;
    SheetView view_;
    double standardWidth_ = 8.38;
    double standardHeight_ = 13.5;
    bool rowsHiddenByDefault_ = false;
    KeptContent kept_;
    SheetFeatures features_;
    bool formulasPending_ = false;
};

// Points per pixel at the application's 96 dots per inch.
constexpr double kPointsPerPixel = 0.75;
// Width in pixels of a column `characters` wide in the default font (maximum digit width 8 px).
int columnWidthPixels(double characters);
double columnCharactersFromPixels(int pixels);
// The file format's column width (characters including the cell padding, in 1/256 steps).
double fileColumnWidth(double characters);
double columnCharactersFromFileWidth(double fileWidth);
// A sheet's standard width from the file's base width in characters (rounded up to 8 pixels).
double standardWidthFromBase(int baseCharacters);

} // namespace xl

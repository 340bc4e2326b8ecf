#pragma once

#include "xl/core/CellAddress.h"
#include "xl/core/Value.h"
#include "xl/model/Constants.h"
#include "xl/model/FindOptions.h"
#include "xl/model/Format.h"
#include "xl/model/Protection.h"

#include <QString>
#include <QVarLengthArray>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace xl {

class Worksheet;
class RangeFont;
class RangeInterior;
class RangeBorders;
class RangeBorder;
class RangeCharacters;
class RangePhonetics;
class Validation;
class FormatConditions;
struct SortOptions;

// A block of values, row by row; what Range.Value gives and takes for more than one cell.
class ValueGrid {
public:
    ValueGrid() = default;
    ValueGrid(int rows, int columns)
        : rows_(rows)
        , columns_(columns)
        , data_(std::size_t(rows) * columns) {}
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // 1-based, as the application's arrays from Range.Value are.
    const Value& at(int row, int column) const { return data_[index(row, column)]; }
    Value& at(int row, int column) { return data_[index(row, column)]; }

private:
    std::size_t index(int row, int column) const {
        return std::size_t(row - 1) * columns_ + (column - 1);
    }
    int rows_ = 0;
    int columns_ = 0;
    std::vector<Value> data_;
};

// A range: a sheet and one or more rectangles of it. A light value that never copies cells;
// every member works on the sheet's cells, as the application's Range does.
class Range {
public:
    Range(std::shared_ptr<Worksheet> sheet, const Rect& rect);
    Range(std::shared_ptr<Worksheet> sheet, const QVarLengthArray<Rect, 1>& areas);

    Worksheet& worksheet() const { return *sheet_; }
    const std::shared_ptr<Worksheet>& sheetHandle() const { return sheet_; }
    const Rect& rect() const { return areas_.front(); } // the first area
    const QVarLengthArray<Rect, 1>& areaRects() const { return areas_; }

    // Shape.
    int row() const { return rect().top; }
    int column() const { return rect().left; }
    qint64 count() const; // cells in every area
    int rowCount() const { return rect().rowCount(); }
    int columnCount() const { return rect().columnCount(); }
    int areaCount() const { return static_cast<int>(areas_.size()); }
    Range area(int index) const; // 1-based

    // Ranges relative to this one (all relative to the first area's top-left cell, 1-based).
    Range cells(int row, int column) const;
    Range offset(int rows, int columns) const;
    Range resize(int rows, int columns) const;
    Range rows(int index) const;    // one row of the first area
    Range columns(int index) const; // one column of the first area
    Range entireRow() const;
    Range entireColumn() const;
    Range end(Direction direction) const;
    Range specialCells(CellType type) const;
    Range mergeArea() const;

    QString address(bool rowAbsolute = true, bool columnAbsolute = true,
                    ReferenceStyle style = ReferenceStyle::A1, bool external = false,
                    std::optional<CellPos> relativeTo = std::nullopt) const;

    // Values. value() is the first cell's; values() the first area's block.
    Value value() const;
    ValueGrid values() const;
    // Assigns to every cell. Text converts as typed input does (numbers, dates, a leading "="
    // makes a formula, a leading apostrophe forces text); other values are stored as they are.
    void setValue(const Value& value);
    void setValues(const ValueGrid& grid); // from the first area's top-left cell
    // Stores text as text, never as a number or a formula: for all data from outside.
    void setLiteral(const QString& text);
    // Store values as they are (text as setLiteral does, numbers as numbers, never a formula):
    // for every copy of values between cells, workbooks and from files.
    void setStoredValue(const Value& value);
    void setStoredValues(const ValueGrid& grid); // from the first area's top-left cell
    // The cell's shown text with its number format applied.
    QString text() const;

    // Formulas: a constant cell gives its value as text, an empty cell "".
    QString formula() const;
    void setFormula(const QString& formula);
    QString formulaR1C1() const;
    void setFormulaR1C1(const QString& formula);
    bool hasFormula() const;

    void clear();
    void clearContents();
    void clearFormats();
    void select() const;
    void activate() const;

    // Formats.
    RangeFont font() const;
    RangeInterior interior() const;
    RangeBorders borders() const;
    RangeBorder borders(BorderIndex index) const;
    HAlign horizontalAlignment() const;
    void setHorizontalAlignment(HAlign a);
    VAlign verticalAlignment() const;
    void setVerticalAlignment(VAlign a);
    bool wrapText() const;
    void setWrapText(bool on);
    bool shrinkToFit() const;
    void setShrinkToFit(bool on);
    int orientation() const; // degrees, or an Orientation value
    void setOrientation(int orientation);
    int indentLevel() const;
    void setIndentLevel(int level);
    // Range.AddIndent: distributed text indented at both ends (kept while the workbook is open;
    // the file format has no place for it).
    bool addIndent() const;
    void setAddIndent(bool on);
    ReadingOrder readingOrder() const;
    void setReadingOrder(ReadingOrder order);
    QString numberFormat() const;
    void setNumberFormat(const QString& code);
    bool locked() const;
    void setLocked(bool on);
    bool formulaHidden() const;
    void setFormulaHidden(bool on);

    // The number format in the form the Japanese-locale application shows it ("G/標準",
    // "[赤]#,##0"); see LocalFormat.h.
    QString numberFormatLocal() const;
    void setNumberFormatLocal(const QString& localCode);

    // Data validation and conditional formats of the range's cells.
    Validation validation() const;
    FormatConditions formatConditions() const;

    // The characters start … start + length - 1 (1-based) of the first cell's text, for their
    // phonetic text; the phonetic settings of the range's cells.
    RangeCharacters characters(int start, int length) const;
    RangePhonetics phonetics() const;

    // Range.Sort, as the application sorts (see SortOptions); a single cell sorts its current
    // region.
    void sort(const SortOptions& options) const;
    // The block of filled cells around the first cell, up to empty rows and columns.
    Range currentRegion() const;

    // Range.Find: the first cell after `options.after` (in the search order, wrapping around)
    // whose value's shown text, or formula, holds `what` ("*", "?" and "~" as wildcards);
    // nothing when no cell does. FindNext and FindPrevious repeat the last search from a cell.
    std::optional<Range> find(const QString& what, const FindOptions& options = {}) const;
    std::optional<Range> findNext(std::optional<CellPos> after = std::nullopt) const;
    std::optional<Range> findPrevious(std::optional<CellPos> after = std::nullopt) const;

    // Merged cells.
    bool mergeCells() const;
    void setMergeCells(bool on);
    void merge(bool across = false);
    void unmerge();

    // Copy and paste. Copy puts the range on the application's clipboard (cutCopyMode on);
    // PasteSpecial pastes it here (relative references re-based, between workbooks bound to the
    // destination's sheets and names); copy(destination) copies and pastes everything at once.
    void copy() const;
    void copy(const Range& destination) const;
    void cut() const;
    void pasteSpecial(PasteType paste = PasteType::All,
                      PasteOperation operation = PasteOperation::None, bool skipBlanks = false,
                      bool transpose = false) const;

    // Inserting and deleting cells: the cells beyond move, and with them formulas, names,
    // merged areas and the sheet's features; references into deleted cells become #REF!.
    void insert(Shift shift = Shift::Automatic) const;
    void deleteCells(Shift shift = Shift::Automatic) const;

    // Sizes of the rows and columns the range covers.
    double columnWidth() const;
    void setColumnWidth(double characters);
    double rowHeight() const;
    void setRowHeight(double points);
    bool hidden() const; // entire rows or columns only
    void setHidden(bool on);
    double left() const;
    double top() const;
    double width() const;
    double height() const;

    friend bool operator==(const Range& a, const Range& b) {
        return a.sheet_ == b.sheet_ && a.areas_ == b.areas_;
    }

private:
    friend class RangeFont;
    friend class RangeInterior;
    friend class RangeBorders;
    friend class RangeBorder;
    void applyAlignment(const std::function<void(Alignment&)>& edit) const;
    void applyCellFormat(const std::function<void(CellFormat&)>& edit) const;
    std::uint32_t firstFormat() const;
    void hideCells(bool on) const;
    void checkRows(EditKind kind) const;

    std::shared_ptr<Worksheet> sheet_;
    QVarLengthArray<Rect, 1> areas_;
};

} // namespace xl

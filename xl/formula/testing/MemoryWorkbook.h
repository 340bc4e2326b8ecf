#pragma once

// A workbook kept in memory with just what formulas need: sheets, cells, defined names,
// phonetic readings and a settable clock. It implements the interfaces the formula engine asks
// of the model in the simplest way and reports its changes to a Calculator exactly as the model
// must, so it serves the engine's tests and benchmarks and shows the model how to integrate.

#include "xl/formula/Calculator.h"
#include "xl/formula/Parser.h"
#include "xl/formula/ReferenceAdjuster.h"
#include "xl/formula/SheetDirectory.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace xl::formula::fixtures {

class MemoryWorkbook final : public EvaluationContext, public FormulaStore, public SheetDirectory {
public:
    // The scope of a name that belongs to the workbook rather than to one sheet.
    static constexpr SheetId kWorkbookScope = kThisSheet;

    MemoryWorkbook();

    SheetId addSheet(const QString& name);
    void removeSheet(SheetId sheet);
    // Moves a sheet to `position` (0 is the first) in the tab order.
    void moveSheet(SheetId sheet, int position);

    // A constant; an empty value clears the cell.
    void setValue(SheetId sheet, CellPos cell, const Value& value);
    // A formula ("=…"), compiled at the cell; records are shared between cells whose R1C1 text is
    // the same. Returns the parse error, if any, and leaves the cell unchanged then.
    std::optional<ParseError> setFormula(SheetId sheet, CellPos cell, const QString& text,
                                         Notation notation = Notation::R1C1);
    void clearRange(SheetId sheet, const Rect& rect);
    // A name, its definition in R1C1 ("='Sheet'!R1C1:R9C3"); an empty definition deletes it.
    std::optional<ParseError> defineName(const QString& name, const QString& definition,
                                         SheetId scope = kWorkbookScope);
    void setPhonetic(SheetId sheet, CellPos cell, const QString& reading);
    // Inserts, deletes or moves cells: formulas everywhere and names are adjusted, cells move,
    // and the calculation is rebuilt (the model's sequence for structural edits).
    void applyStructuralEdit(const StructuralEdit& edit);
    // Forgets all calculation state and registers every formula again; every formula is then
    // dirty.
    void rebuildCalculation();
    void setNow(const QDateTime& now) { now_ = now; }
    void setDate1904(bool on) { date1904_ = on; }

    // The current value (formulas evaluated as needed) and the formula text.
    Value value(SheetId sheet, CellPos cell) { return calculator_.value(sheet, cell); }
    QString formulaText(SheetId sheet, CellPos cell, Notation notation) const;
    Calculator& calculator() { return calculator_; }
    std::size_t formulaRecordCount() const { return records_.size(); }

    // SheetDirectory
    std::optional<SheetId> findSheet(QStringView name) const override;
    std::optional<QString> sheetName(SheetId sheet) const override;

    // EvaluationContext: the stored values (constants, and formulas' last results).
    bool hasSheet(SheetId sheet) const override { return sheets_.contains(sheet); }
    Value cellValue(SheetId sheet, CellPos cell) override;
    void forEachValue(SheetId sheet, const Rect& rect, const CellVisitor& visit) override;
    std::optional<Rect> usedArea(SheetId sheet) override;
    FormulaPtr definedName(QStringView name, SheetId qualifier, SheetId hostSheet) const override;
    std::vector<SheetId> sheetsFromTo(SheetId first, SheetId last) const override;
    std::optional<QString> phonetic(SheetId sheet, CellPos cell) override;
    QDateTime now() override { return now_; }
    bool date1904() const override { return date1904_; }

    // FormulaStore
    FormulaPtr formulaAt(SheetId sheet, CellPos cell) const override;
    void storeResult(SheetId sheet, CellPos cell, const Value& value) override;

private:
    struct Cell {
        Value value; // the constant, or the formula's last result
        FormulaPtr formula;
        QString phonetic;
    };
    using Position = std::pair<int, int>; // row, column: cells in row-major order
    struct Sheet {
        QString name;
        std::map<Position, Cell> cells;
        std::optional<std::optional<Rect>> used; // cached used area
    };

    const Cell* find(SheetId sheet, CellPos cell) const;
    FormulaPtr intern(const Formula& formula, CellPos host);

    std::map<SheetId, Sheet> sheets_;
    std::vector<SheetId> tabOrder_;
    SheetId nextSheet_ = 1;
    std::map<std::pair<SheetId, QString>, FormulaPtr> names_;
    std::unordered_map<QString, FormulaPtr> records_;
    QDateTime now_;
    bool date1904_ = false;
    Calculator calculator_;
};

} // namespace xl::formula::fixtures

#pragma once

#include "xl/formula/Calculator.h"
#include "xl/formula/Lexer.h"
#include "xl/formula/Parser.h"
#include "xl/formula/Syntax.h"
#include "xl/model/FormulaTable.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace xl {

class Workbook;
class Worksheet;

// The id by which the formula engine knows a sheet.
formula::SheetId formulaSheetId(const Worksheet& sheet);

// A workbook's formulas as the formula engine sees them: the sheets by id, the stored cells, the
// defined names, and the calculator that keeps every formula's value current. Values read from
// formula cells are always current, whatever the calculation mode: a formula out of date is
// computed when it is read.
class WorkbookCalculation final : public formula::EvaluationContext,
                                  public formula::FormulaStore,
                                  public formula::SheetDirectory {
public:
    explicit WorkbookCalculation(Workbook& book);
    ~WorkbookCalculation() override;

    FormulaTable& formulas() { return table_; }
    // The calculator, with every formula of the workbook linked into its dependency graph (see
    // keepPending).
    formula::Calculator& calculator() {
        if (armed_)
            linkPending();
        return calculator_;
    }
    // The iterative calculation's settings, without linking anything.
    const formula::Iteration& iteration() const { return calculator_.iteration(); }

    // The formulas of a file this engine wrote are compiled and linked when first needed, not
    // as the file is read: the reader keeps each formula's text (keepPending) and its cell the
    // stored value with Cell::PendingFormula; armPending at the reading's end. Any edit, any
    // computation and any look at a cell's formula then links them all first (linkPending), so
    // that nothing sees the difference: the values are those the file stored until something
    // changes.
    void allowPending(bool allowed) { pendingAllowed_ = allowed; }
    bool pendingAllowed() const { return pendingAllowed_; }
    // The text of a formula at (row, column) of `sheet`, which calls NOW, TODAY or their kind
    // when `callsVolatile`; its index among the pending formulas.
    std::uint32_t keepPending(const Worksheet& sheet, int row, int column, QStringView text,
                              bool callsVolatile = false);
    // A cell of a shared formula whose master is the pending formula `master`.
    void keepPendingShared(const Worksheet& sheet, int row, int column, std::uint32_t master);
    // Whether the file's stored values may be out of date other than by a volatile formula's
    // (a formula without a value among the pending ones, a volatile name): the first save
    // computes, and so links, every formula.
    void notePendingStale() { pendingStale_ = true; }
    void armPending();
    bool hasPending() const { return armed_; }
    // Whether a save must bring formulas up to date: nothing is pending, or what is pending may
    // be out of date.
    bool needsCalculation() const {
        return !armed_ || pendingStale_ || volatilePending_ || calculator_.dirtyCount() > 0;
    }
    void linkPending();
    // Where only the pending volatile formulas may be out of date: links them and the pending
    // formulas that read them, directly or through others (formula::readersOfVolatile), and
    // computes them; the rest keep waiting with their stored values. False, having done
    // nothing, where more may be out of date: then every formula must be linked and computed.
    bool computeVolatileAlone();
    // Whether formulas of `sheet` still wait; links them, computing what that leaves dirty (a
    // sheet written anew is written from linked formulas).
    bool hasPendingOn(const Worksheet& sheet) const;
    void linkPendingOn(const Worksheet& sheet);

    // Compiles formula text (with or without "=") written for `host` on `sheet`; fails with the
    // application's error 1004 when the text is not a formula.
    std::uint32_t compile(const QString& text, formula::Notation notation, const Worksheet& sheet,
                          CellPos host);
    // A formula text (without "=") that does not compile, kept as it is and never evaluated:
    // a file's structured table or external references (see formula::Formula::keptText).
    std::uint32_t keepUncompiled(const QString& text);
    // Record `id` as the master of an array formula over `rows` × `columns` cells, and the
    // record of the cell `row` rows and `column` columns from such a master (see
    // formula::ArrayPart).
    std::uint32_t arrayMaster(std::uint32_t id, int rows, int columns);
    std::uint32_t arrayMember(int row, int column, int rows, int columns);
    // The formula of record `id` as text at `host`, with its leading "=".
    QString print(std::uint32_t id, formula::Notation notation, CellPos host) const;
    // A record of another workbook carried into this one: its sheets bound by name.
    std::uint32_t import(const WorkbookCalculation& from, std::uint32_t id);

    // The current value of a cell of `sheet`.
    Value value(const Worksheet& sheet, int row, int column);

    // SheetDirectory.
    std::optional<formula::SheetId> findSheet(QStringView name) const override;
    std::optional<QString> sheetName(formula::SheetId sheet) const override;

    // EvaluationContext over the stored cells (a formula cell gives its last computed value).
    bool hasSheet(formula::SheetId sheet) const override;
    Value cellValue(formula::SheetId sheet, CellPos cell) override;
    void forEachValue(formula::SheetId sheet, const Rect& rect, const CellVisitor& visit) override;
    std::optional<Rect> usedArea(formula::SheetId sheet) override;
    formula::FormulaPtr definedName(QStringView name, formula::SheetId qualifier,
                                    formula::SheetId hostSheet) const override;
    std::vector<formula::SheetId> sheetsFromTo(formula::SheetId first,
                                               formula::SheetId last) const override;
    std::optional<QString> phonetic(formula::SheetId sheet, CellPos cell) override;
    QDateTime now() override;
    bool date1904() const override;

    // FormulaStore.
    formula::FormulaPtr formulaAt(formula::SheetId sheet, CellPos cell) const override;
    void storeResult(formula::SheetId sheet, CellPos cell, const Value& value) override;

private:
    // A text compiled before: its record, and the sheets its references named with the ids they
    // had. The parse of R1C1 text does not depend on the host cell, nor that of A1 text keyed by
    // formula::hostFreeKey, only on those sheets, which are looked up again on every use (a
    // sheet renamed, added or deleted since).
    struct CompiledText {
        std::uint32_t id = 0;
        std::vector<std::pair<QString, std::optional<formula::SheetId>>> sheets;
    };
    using CompiledTexts = QHash<QString, CompiledText>;
    const CompiledText* compiledBefore(const CompiledTexts& texts, const QString& key) const;
    bool sheetsUnchanged(
        const std::vector<std::pair<QString, std::optional<formula::SheetId>>>& sheets) const;
    static void remember(CompiledTexts& texts, const QString& key, CompiledText compiled);
    // What compile() does past the texts compiled before.
    std::uint32_t compileAnew(const QString& text, formula::Notation notation, CellPos host);
    // The record of R1C1 `text` compiled before as A1 text reading no cells, if the text splits
    // alike in both notations (no reference nor sheet's name in either), 0 if none.
    std::uint32_t compiledCellFreeA1(const QString& text);
    // Interns a record made by a layout of R1C1 text and remembers the text with it.
    std::uint32_t
    rememberR1C1(const QString& text, formula::Formula record,
                 const std::vector<std::pair<QString, std::optional<formula::SheetId>>>& sheets);
    // The same for A1 text, remembered by its host-free key (hostFreeKey_) where it has one.
    std::uint32_t
    rememberA1(bool keyed, formula::Formula record,
               const std::vector<std::pair<QString, std::optional<formula::SheetId>>>& sheets);

    Worksheet* sheetOf(formula::SheetId id) const;
    // Where each sheet id was last found in the book's list, by the id's low bits, checked at
    // each use: every cell a formula reads asks for its sheet.
    static constexpr std::size_t kSheetPlaces = 8;
    mutable std::array<std::size_t, kSheetPlaces> sheetPlaces_{};

    struct PendingFormula {
        std::uint32_t sheet;
        int row;
        int column;
        std::uint32_t text;   // where the text starts in pendingTexts_; of a shared cell, its
        std::uint32_t length; // master's index, and kSharedCell as the length
        bool callsVolatile = false;
        bool linked = false;
    };
    static constexpr std::uint32_t kSharedCell = ~std::uint32_t(0);
    // Links the pending formulas `chosen` takes (all of them when it takes every one).
    void linkWhere(const std::function<bool(const PendingFormula&)>& chosen);
    // The record of pending formula i (its master's for a shared cell) on `sheet`, its sheet,
    // compiled once.
    std::uint32_t pendingRecord(std::size_t i, Worksheet* sheet);
    // Keeps the stored values of the linked formulas that are current and computes the others
    // while formulas still wait, without linking those.
    void keepAndRecalculateLinked();
    // Each sheet pending while formulas of it wait.
    void markSheetsPending();

    Workbook& book_;
    bool pendingAllowed_ = false;
    bool armed_ = false;
    bool pendingStale_ = false;
    bool volatilePending_ = false;
    std::vector<PendingFormula> pending_;
    // How many of them wait on each sheet (by sheet id), counted as they are armed and linked:
    // a save asks of every sheet.
    std::map<std::uint32_t, std::size_t> waitingOn_;
    QString pendingTexts_;
    std::vector<std::uint32_t> pendingRecords_; // by pending index, 0 until compiled
    // What compiling the pending formulas found, told once all are linked.
    int keptUncompiled_ = 0;
    std::set<QString> unknownFunctions_;
    FormulaTable table_;
    formula::Calculator calculator_;
    // A generated sheet writes the same relative formula into every block, and a file holds the
    // same formula down a column or in every block: each is compiled once.
    CompiledTexts compiledR1C1_;
    CompiledTexts compiledA1_;
    // A1 texts that read no cells, as a file's blocks hold them (each block's name and numbers):
    // such a text means the same record in R1C1 where it splits into the same tokens, as the
    // generator writes those formulas again over a file's blocks.
    CompiledTexts compiledCellFree_;
    // The tokens of the formula being compiled, their room kept from one formula to the next.
    std::vector<formula::Token> tokens_;
    // The host-free key of the A1 formula being compiled, its room kept likewise.
    QString hostFreeKey_;
    // The shapes of A1 formulas compiled before (formula::keyByShape), by a hash of their layout:
    // the last few of each hash, since a file's row passes through the blocks of a line of
    // tables, whose formulas of one hash take turns (each block's own names, its cells).
    struct RecentShapes {
        std::array<formula::FormulaShape, 4> shapes;
        std::uint8_t next = 0; // the one the next shape replaces
    };
    std::unordered_map<std::size_t, RecentShapes> shapes_;
    // The layouts of formulas parsed before (formula::recordByLayout), by a hash of their text
    // likewise, with the sheets their parse looked up: a generated sheet writes each block's
    // formulas again with the block's own name and numbers, and a file holds them so (A1).
    struct ParsedLayout {
        formula::RecordLayout layout;
        std::vector<std::pair<QString, std::optional<formula::SheetId>>> sheets;
    };
    using ParsedLayouts = std::unordered_map<std::size_t, ParsedLayout>;
    ParsedLayouts layouts_;
    ParsedLayouts layoutsA1_;
};

} // namespace xl

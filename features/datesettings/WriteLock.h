#pragma once

#include "workbook/binding/SheetNames.h"
#include "xl/core/CellAddress.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace binding {
class BoundBook;
} // namespace binding

// The write lock of an event workbook (書込禁止) and its release: the input cells of sheet 1, of
// the guest list and the seat cells of every table block closed for the user's typing, and opened
// again. Locking a cell takes effect through the sheet's protection, which lets the program's
// commands write on while the user cannot; nothing else records the lock but the cells and the
// notice on sheet 1.
namespace datesettings {

// The guest-number cells of the blocks on one page sheet of the seat-input layout.
struct PageSeatCells {
    binding::Sheet sheet = binding::Sheet::Sekiji;
    std::vector<xl::CellPos> cells;
};

// The guest-number cell of every seat of every table 1 to K2 of "8.ﾃｰﾌﾞﾙ属性", found as the
// generator placed them: the block `TblArea<n>`, the table's link (its parts across or its tables
// stacked) and its page sheet, in the geometry the sheet was built with. A table without a block,
// or whose page sheet the workbook lacks, has no seat cells. Engine failures go to the caller.
std::vector<PageSeatCells> seatInputCells(const binding::BoundBook& edited);

struct LockSettings {
    bool banquetMode = false;
    QString fieldConfigCode;      // FieldConfigCode: the guest list's optional-field variant
    bool tableNameColumn = false; // the guest list has the table-name column
    int rankColumn = 0;           // the guest-list map's entry 28: the last column the lock closes
};

// What a release could not open.
struct ReleaseOutcome {
    // The guest list of a variant outside the eight was left as it was.
    bool guestListLeft = false;
};

// Every cell is found before the first one changes, so a workbook that cannot be read changes
// nothing; a failure of the engine while cells change goes to the caller. The history line is
// written last, after every cell changed.
class WriteLock {
public:
    using HistoryWriter = std::function<void(const QString& message)>;
    WriteLock(const binding::BoundBook& edited, LockSettings settings, HistoryWriter history);

    // 書込を禁止する: locks sheet 1 with its history, the guest list from C to the rank and every
    // seat cell, writes the notice into F2:H2 of sheet 1 and the history line.
    void lock();
    // 書込禁止の解除: unlocks the seat cells, sheet 1's input cells and the history rows that hold
    // no line yet, and the guest list's input cells of its variant; empties the notice and writes
    // the history line.
    ReleaseOutcome release();

private:
    struct SheetRanges {
        binding::Sheet sheet;
        QStringList ranges;
    };
    std::vector<SheetRanges> lockRanges() const;
    // Nothing for the guest list of an unknown variant.
    std::vector<SheetRanges> releaseRanges() const;
    void setSeatCells(const std::vector<PageSeatCells>& pages, bool locked) const;

    const binding::BoundBook& edited_;
    LockSettings settings_;
    HistoryWriter history_;
};

} // namespace datesettings

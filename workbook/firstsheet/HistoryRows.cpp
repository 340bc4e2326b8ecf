#include "workbook/firstsheet/HistoryRows.h"

#include "workbook/firstsheet/SeatBlockCells.h"

#include <algorithm>

namespace firstsheet {

int lastUpperHistoryRow() {
    return kFirstSeatRow - 1;
}

int historyContinuationRow() {
    return lastSeatAreaRow() + 1;
}

int lastLaidOutHistoryRow() {
    constexpr int kLaidOutContinuationRows = 144;
    return historyContinuationRow() + kLaidOutContinuationRows - 1;
}

int nextHistoryRow(int lastUsedRow) {
    const int row = std::max(lastUsedRow + 1, kFirstHistoryRow);
    return isHistoryRow(row) ? row : historyContinuationRow();
}

bool isHistoryRow(int row) {
    return (row >= kFirstHistoryRow && row <= lastUpperHistoryRow()) ||
           row >= historyContinuationRow();
}

} // namespace firstsheet

#pragma once

#include "xl/core/Value.h"

#include <QString>

namespace xl {
class Worksheet;
}

// What every arrangement window's load sets up for the seat-input sheet built after it: the
// store's defaults (DA1:DB2, DE2, P2, Q2:R2), the font-size cells and symbol lists of
// "6.式場・料理他" and its block rows (C298). The standard, large-grid and simulation windows
// share these steps.
namespace tables {

class TableStore;
struct SharedArrangement;

// The store's own settings, as the load leaves them.
struct StoreSettings {
    QString headRows;    // DA2: the head table's row height
    QString summaryFont; // DB2: the gift summary's font size
    QString columnWidth; // Q2: the seat-input sheet's column width
    QString rowHeight;   // R2: its row height
};

// DA1:DB2 (captions, head rows 20 and the gift summary's font from C21 when DA1 is empty, font
// 12 when DB2 is empty), the layout variant of DE2 and its seat-pair pitch, the template set of
// P2 (the shared one when empty) and the cell size of Q2:R2 (the defaults when Q2 is empty; the
// taller row of a dish font above 12 with template set 1, the dish font read before
// setUpSymbolsAndFontCells reads it anew).
StoreSettings setUpStoreSettings(TableStore& store, const xl::Worksheet& settings,
                                 SharedArrangement& shared);

// The dish (B4:B12) and gift (B21:B30) symbols, and the font-size cells C4, C15, C21 and K34
// with their captions and input format, each filled from the longest symbol when empty.
// Activates "6.式場・料理他".
void setUpSymbolsAndFontCells(xl::Worksheet& settings, SharedArrangement& shared);

// The seat-input sheet's rows per name block (C298), 3 when empty.
void setUpBlockRows(xl::Worksheet& settings, SharedArrangement& shared);

// LayoutParam1 to 9 from "環境設定" D174:D182 of the environment workbook.
void loadLayoutParameters(const xl::Worksheet& environment, SharedArrangement& shared);

// A cell without a value or with an empty text.
bool isEmptyCell(const xl::Value& value);

} // namespace tables

#pragma once

#include "features/tableplan/ColumnAdjustment.h"

#include <QString>

namespace binding {
class BoundBook;
} // namespace binding

namespace tableplan {

// Gives the page sheets "3.席次入力(P2)" and "(P3)" that `edited` has bound the size that
// "3.席次入力" was given: `text` as the column width of `columns` or the height of the rows from 3,
// selects B2 on each and activates "3.席次入力" again. A missing page sheet is passed by.
void applySizeToPageSheets(const binding::BoundBook& edited, SeatSheetSize size,
                           const QString& text, const QString& columns);

// The sizes the automatic column adjustment applied to "3.席次入力", given to the page sheets.
void applyAdjustmentToPageSheets(const binding::BoundBook& edited, const AppliedSizes& applied,
                                 const QString& columns);

} // namespace tableplan

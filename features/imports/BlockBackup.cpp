#include "features/imports/BlockBackup.h"

#include "xl/core/Error.h"
#include "xl/model/Constants.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace imports {

BlockBackup::BlockBackup(xl::Workbook& book) {
    const std::shared_ptr<xl::Worksheet> active = book.activeSheet();
    scratch_ = book.addSheet(nullptr, book.sheet(book.sheetCount()).get());
    scratch_->setVisible(xl::SheetVisibility::Hidden);
    if (active)
        book.setActiveSheet(*active);
}

BlockBackup::~BlockBackup() {
    try {
        if (scratch_->isAlive())
            scratch_->deleteSheet();
    } catch (const xl::Error&) {
        // The workbook was closed meanwhile: its sheets went with it.
    }
}

void BlockBackup::keep(const xl::Range& block) {
    xl::Worksheet& sheet = block.worksheet();
    Kept kept{block, nextRow_, {}};
    for (int row = block.row(); row < block.row() + block.rowCount(); ++row)
        kept.rowHeights.push_back(sheet.rowHeight(row));
    // Same columns, so that a formula's relative references come back unchanged.
    block.copy(scratch_->cells(nextRow_, block.column()));
    nextRow_ += block.rowCount();
    kept_.push_back(std::move(kept));
}

void BlockBackup::restore() {
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
        const xl::Range& original = it->original;
        try {
            scratch_
                ->range(scratch_->cells(it->scratchRow, original.column()),
                        scratch_->cells(it->scratchRow + original.rowCount() - 1,
                                        original.column() + original.columnCount() - 1))
                .copy(original.worksheet().cells(original.row(), original.column()));
            for (int i = 0; i < original.rowCount(); ++i) {
                xl::Range row = original.worksheet().rows(original.row() + i);
                if (row.rowHeight() != it->rowHeights[std::size_t(i)])
                    row.setRowHeight(it->rowHeights[std::size_t(i)]);
            }
        } catch (const xl::Error&) {
            // A block that cannot be written was not written by the command either.
        }
    }
}

} // namespace imports

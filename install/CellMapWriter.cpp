#include "install/CellMapWriter.h"

#include "install/SheetProtector.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

namespace install {

CellMapWriter::CellMapWriter(const WorkbookMap& map, std::optional<Mode> mode)
    : map_(map)
    , mode_(mode) {}

xl::Worksheet& CellMapWriter::sheet(xl::Workbook& book, const SheetMap& sheet) const {
    return *book.sheet(sheet.nameIn(mode_));
}

void CellMapWriter::createSheets(xl::Workbook& book) const {
    std::shared_ptr<xl::Worksheet> last = book.sheet(1);
    last->setName(map_.sheets.front().nameIn(mode_));
    for (std::size_t i = 1; i < map_.sheets.size(); ++i)
        last = book.addSheet(nullptr, last.get(), map_.sheets[i].nameIn(mode_));
}

void CellMapWriter::defineNames(xl::Workbook& book) const {
    for (const NameEntry& name : map_.names)
        book.names().addR1C1(name.name, map_.refersToR1C1(name, mode_));
}

void CellMapWriter::writeEntry(xl::Worksheet& sheet, const CellEntry& entry) const {
    xl::Range range = sheet.range(entry.address);
    switch (entry.kind) {
    case CellKind::Text:
        range.setLiteral(entry.content);
        break;
    case CellKind::Number:
        range.setValue(entry.content.toDouble());
        break;
    case CellKind::Formula:
        range.setFormula(entry.content);
        break;
    case CellKind::FormulaR1C1:
        if (entry.rowStep == 1) {
            range.setFormulaR1C1(entry.content);
            break;
        }
        for (int row = entry.rect.top; row <= entry.rect.bottom; row += entry.rowStep)
            sheet.range(sheet.cells(row, entry.rect.left), sheet.cells(row, entry.rect.right))
                .setFormulaR1C1(entry.content);
        break;
    case CellKind::Sequence: {
        const double first = entry.content.toDouble();
        const xl::Rect& r = entry.rect;
        for (int row = r.top; row <= r.bottom; ++row)
            for (int column = r.left; column <= r.right; ++column)
                sheet.cells(row, column).setValue(first + (row - r.top));
        break;
    }
    case CellKind::Empty:
    case CellKind::Area:
        break;
    }
}

void CellMapWriter::writeCells(xl::Workbook& book) const {
    for (const SheetMap& s : map_.sheets) {
        xl::Worksheet& target = sheet(book, s);
        for (const CellEntry& entry : s.cells)
            if (entry.appliesTo(mode_))
                writeEntry(target, entry);
    }
}

void CellMapWriter::applyInputCells(xl::Workbook& book) const {
    for (const SheetMap& s : map_.sheets) {
        xl::Worksheet& target = sheet(book, s);
        for (const CellEntry& entry : s.cells) {
            if (!entry.appliesTo(mode_))
                continue;
            xl::Range range = target.range(entry.address);
            if (entry.input)
                range.setLocked(false);
            if (!entry.listValidation.isEmpty()) {
                xl::Validation validation = range.validation();
                validation.deleteValidation();
                validation.add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
                               xl::ConditionOperator::Between, entry.listValidation);
                validation.setIgnoreBlank(true);
                validation.setInCellDropdown(true);
            }
        }
    }
}

void CellMapWriter::protectSheets(xl::Workbook& book, SheetProtector& protector) const {
    for (const SheetMap& s : map_.sheets) {
        xl::Worksheet& target = sheet(book, s);
        if (s.hidden)
            target.setVisible(xl::SheetVisibility::Hidden);
        if (s.isProtected)
            protector.protect(target, s.role);
    }
}

} // namespace install

namespace install {

std::shared_ptr<xl::Workbook> buildWorkbook(xl::Application& app, const CellMapWriter& writer,
                                            const std::function<void(xl::Workbook&)>& dress,
                                            SheetProtector& protector) {
    auto book = app.addWorkbook();
    writer.createSheets(*book);
    writer.defineNames(*book);
    writer.writeCells(*book);
    book->setActiveSheet(*book->sheet(1));
    if (dress)
        dress(*book);
    writer.applyInputCells(*book);
    writer.protectSheets(*book, protector);
    return book;
}

} // namespace install

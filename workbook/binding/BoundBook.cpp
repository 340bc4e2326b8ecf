/*
 * Turns an unset handle or a closed workbook into an engine error, so that callers meet it as a
 * failure and not as a null pointer.
 */
#include "workbook/binding/BoundBook.h"

#include "xl/core/Error.h"
#include "xl/model/Workbook.h"

using namespace Qt::StringLiterals;

namespace binding {

xl::Workbook& BoundBook::workbook() const {
    if (!book)
        xl::fail(kObjectVariableNotSet, u"The workbook \"%1\" is not bound."_s.arg(name));
    if (!book->isAlive())
        xl::fail(xl::ErrorNumber::ObjectDisconnected,
                 u"The workbook \"%1\" has been closed."_s.arg(name));
    return *book;
}

xl::Worksheet& BoundBook::sheet(Sheet sheet) const {
    const auto& bound = handle(sheet);
    if (!bound)
        xl::fail(kObjectVariableNotSet,
                 u"The sheet \"%1\" is not bound."_s.arg(sheetName(sheet, false)));
    return *bound;
}

} // namespace binding

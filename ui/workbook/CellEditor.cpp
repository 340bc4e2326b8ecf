#include "ui/workbook/CellEditor.h"

#include "xl/format/NumberFormat.h"
#include "xl/model/CellWrite.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace ui {

CellEditor::CellEditor(QWidget* parent)
    : QLineEdit(parent) {
    setObjectName(u"CellEditor"_s);
    setFrame(false);
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

bool CellEditor::event(QEvent* event) {
    // Tab ends the edit instead of moving the focus on.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool entering = mode_ == Mode::Enter;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT commitRequested(shift ? Move::Up : Move::Down);
        return;
    case Qt::Key_Tab:
        Q_EMIT commitRequested(shift ? Move::Left : Move::Right);
        return;
    case Qt::Key_Backtab:
        Q_EMIT commitRequested(Move::Left);
        return;
    case Qt::Key_Escape:
        Q_EMIT cancelRequested();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (entering) {
            const Move move = event->key() == Qt::Key_Up     ? Move::Up
                              : event->key() == Qt::Key_Down ? Move::Down
                              : event->key() == Qt::Key_Left ? Move::Left
                                                             : Move::Right;
            Q_EMIT commitRequested(move);
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

QString editableText(const xl::Worksheet& sheet, int row, int column) {
    const xl::Cell* cell = sheet.cellStore().find(row, column);
    if (!cell)
        return {};
    if (cell->formula != 0)
        return sheet.formulaText(row, column, false);
    const xl::Value& value = cell->value;
    if (value.isNumber()) {
        const QString& code = sheet.styles().numberFormat(cell->format);
        const auto format = xl::NumberFormat::of(code);
        if (format->isDateTime()) {
            const QString editCode = format->hasDate() && format->hasTime() ? u"yyyy/m/d h:mm:ss"_s
                                     : format->hasDate()                    ? u"yyyy/m/d"_s
                                                                            : u"h:mm:ss"_s;
            return xl::formatValue(value, editCode, sheet.parent().date1904());
        }
        if (code.contains(u'%'))
            return xl::numberToText(value.number() * 100) + u'%';
    }
    return xl::cellFormulaText(sheet, {row, column}, false);
}

} // namespace ui

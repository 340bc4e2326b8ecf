#include "Inspector.h"

#include "xl/drawing/Shapes.h"
#include "xl/model/Names.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

QString visibility(SheetVisibility v) {
    switch (v) {
    case SheetVisibility::Visible:
        return u"visible"_s;
    case SheetVisibility::Hidden:
        return u"hidden"_s;
    case SheetVisibility::VeryHidden:
        return u"very hidden"_s;
    }
    return {};
}

QString protection(const SheetProtection& p) {
    if (!p.isProtected())
        return u"unprotected"_s;
    QStringList parts{u"protected"_s};
    if (!p.password.isEmpty())
        parts << u"password"_s;
    if (p.allowFormattingCells)
        parts << u"format-cells"_s;
    if (p.allowFormattingColumns)
        parts << u"format-columns"_s;
    if (p.allowFormattingRows)
        parts << u"format-rows"_s;
    return parts.join(u' ');
}

// A text on one line: backslashes, line breaks and tabs as escapes, every other control
// character (U+0000 among them) as \uHHHH, and quotes too when the text is printed between them.
QString escaped(const QString& t, bool quoted) {
    QString out;
    out.reserve(t.size());
    for (const QChar c : t) {
        switch (c.unicode()) {
        case u'\\':
            out += u"\\\\"_s;
            break;
        case u'\n':
            out += u"\\n"_s;
            break;
        case u'\r':
            out += u"\\r"_s;
            break;
        case u'\t':
            out += u"\\t"_s;
            break;
        case u'"':
            out += quoted ? u"\\\""_s : u"\""_s;
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                out +=
                    u"\\u"_s + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
            else
                out += c;
        }
    }
    return out;
}

QString valueText(const Value& v) {
    switch (v.type()) {
    case Value::Type::Empty:
        return u"(empty)"_s;
    case Value::Type::Number:
        return v.toString();
    case Value::Type::Text:
        return u'"' + escaped(v.text(), true) + u'"';
    case Value::Type::Boolean:
    case Value::Type::Error:
        return v.toString();
    }
    return {};
}

QString typeName(drawing::ShapeType t) {
    switch (t) {
    case drawing::ShapeType::AutoShape:
        return u"shape"_s;
    case drawing::ShapeType::Group:
        return u"group"_s;
    case drawing::ShapeType::Line:
        return u"line"_s;
    case drawing::ShapeType::Picture:
        return u"picture"_s;
    case drawing::ShapeType::TextBox:
        return u"textbox"_s;
    }
    return u"shape"_s;
}

// "  shape "Tbl1" oval at 100,100 size 60x60 turned 30 text "1"", members of groups indented.
void describeShape(QString& out, const drawing::Shape& shape, int depth) {
    QString line =
        QString(2 * depth, u' ') + typeName(shape.type()) + u" \""_s + shape.name() + u'"';
    if (shape.type() == drawing::ShapeType::AutoShape)
        line += u" kind %1"_s.arg(shape.autoShapeType());
    line += u" at %1,%2 size %3x%4"_s.arg(shape.left())
                .arg(shape.top())
                .arg(shape.width())
                .arg(shape.height());
    if (shape.rotation() != 0)
        line += u" turned %1"_s.arg(shape.rotation());
    if (shape.type() == drawing::ShapeType::AutoShape ||
        shape.type() == drawing::ShapeType::TextBox) {
        const QString text = shape.textFrame().characters().text();
        if (!text.isEmpty())
            line += u" text "_s + valueText(Value(text));
    }
    out += line + u'\n';
    if (shape.type() == drawing::ShapeType::Group) {
        const drawing::ShapeRange members = shape.groupItems();
        for (int i = 1; i <= members.count(); ++i)
            describeShape(out, members.item(i), depth + 1);
    }
}

} // namespace

QString describeWorkbook(const Workbook& book) {
    QString out;
    for (const auto& sheet : book.sheets()) {
        out += u"sheet \"%1\" %2 %3\n"_s.arg(sheet->name(), visibility(sheet->visible()),
                                             protection(sheet->protection()));
        const CellStore& cells = sheet->cellStore();
        for (int r = cells.nextRow(1); r != 0; r = r < kMaxRows ? cells.nextRow(r + 1) : 0) {
            for (const Cell& c : cells.row(r)->cells) {
                if (c.value.isEmpty() && !c.formula)
                    continue;
                QString line = u"  "_s + columnLetters(c.column) + QString::number(r) + u' ' +
                               valueText(c.value);
                if (c.formula)
                    line += u" formula "_s + escaped(sheet->formulaText(r, c.column, false), false);
                const QString format = book.styles().numberFormat(c.format);
                if (format != u"General")
                    line += u" format "_s + format;
                out += line + u'\n';
            }
        }
        for (int i = 1; i <= sheet->shapes().count(); ++i)
            describeShape(out, sheet->shapes().item(i), 1);
        for (const Rect& m : sheet->merges())
            out += u"  merged %1%2:%3%4\n"_s.arg(columnLetters(m.left))
                       .arg(m.top)
                       .arg(columnLetters(m.right))
                       .arg(m.bottom);
    }
    for (const auto& n : book.names().all())
        out += u"name %1 %2%3\n"_s.arg(n->name(), escaped(n->refersTo(), false),
                                       n->visible() ? QString() : u" hidden"_s);
    for (const QString& w : book.openWarnings())
        out += u"warning "_s + w + u'\n';
    return out;
}

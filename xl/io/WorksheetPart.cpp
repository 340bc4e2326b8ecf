#include "xl/io/WorksheetPart.h"

#include "xl/core/Error.h"
#include "xl/core/NumberRange.h"
#include "xl/core/XmlReader.h"
#include "xl/core/XmlWriter.h"
#include "xl/format/SerialDate.h"
#include "xl/formula/Printer.h"
#include "xl/formula/TextScan.h"
#include "xl/formula/ValueArray.h"
#include "xl/io/InternedTexts.h"
#include "xl/io/KeptAttributes.h"
#include "xl/io/PackageNames.h"
#include "xl/io/SharedFormulaRuns.h"
#include "xl/io/SharedStrings.h"
#include "xl/io/SheetFeaturesPart.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/Window.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QStringView>
#include <QXmlStreamReader>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace xl::io {

namespace {

// Kept elements, in the schema's order, around the ones the engine writes itself.
constexpr const char* kKeptBeforeData[] = {"sheetPr"};
constexpr const char* kKeptAfterProtection[] = {"protectedRanges", "scenarios",
                                                "autoFilter",      "sortState",
                                                "dataConsolidate", "customSheetViews"};
constexpr const char* kKeptAfterMerges[] = {"phoneticPr",       "conditionalFormatting",
                                            "dataValidations",  "hyperlinks",
                                            "printOptions",     "pageMargins",
                                            "pageSetup",        "headerFooter",
                                            "rowBreaks",        "colBreaks",
                                            "customProperties", "cellWatches",
                                            "ignoredErrors",    "smartTags"};
// The sheet's drawing part stands between these (the engine writes its own <drawing>).
constexpr const char* kKeptAfterDrawing[] = {"legacyDrawing",   "legacyDrawingHF", "drawingHF",
                                             "picture",         "oleObjects",      "controls",
                                             "webPublishItems", "tableParts",      "extLst"};

// The application's largest row height (points) and column width (characters).
constexpr double kMaxRowHeight = 409.5;
constexpr double kMaxColumnWidth = 255;
// The deepest outline level of rows and columns.
constexpr int kMaxOutlineLevel = 7;

// Attributes of the elements the sheet writer writes that the engine keeps as read.
constexpr const char* kKeptSheetViewAttributes[] = {"windowProtection",
                                                    "showFormulas",
                                                    "showZeros",
                                                    "rightToLeft",
                                                    "showRuler",
                                                    "showOutlineSymbols",
                                                    "defaultGridColor",
                                                    "showWhiteSpace",
                                                    "colorId",
                                                    "zoomScaleNormal",
                                                    "zoomScaleSheetLayoutView",
                                                    "zoomScalePageLayoutView"};
constexpr const char* kKeptSheetFormatAttributes[] = {"baseColWidth",    "customHeight",
                                                      "thickTop",        "thickBottom",
                                                      "outlineLevelRow", "outlineLevelCol"};
const QString kSheetViewElement = QStringLiteral("sheetView");
const QString kSheetFormatElement = QStringLiteral("sheetFormatPr");

// Cell references "A1" … "XFD1048576", built once per column.
const QByteArray& columnName(int column) {
    static std::vector<QByteArray> names = [] {
        std::vector<QByteArray> v(kMaxColumns + 1);
        for (int c = 1; c <= kMaxColumns; ++c)
            v[std::size_t(c)] = columnLetters(c).toLatin1();
        return v;
    }();
    return names[std::size_t(column)];
}

bool refersToMissingRelationship(const QByteArray& element, const QStringList& ids) {
    // An element that names a relationship (r:id="…") is kept only while that relationship is.
    const qsizetype at = element.indexOf(":id=\"");
    if (at < 0)
        return false;
    const qsizetype start = at + 5, end = element.indexOf('"', start);
    return !ids.contains(QString::fromUtf8(element.mid(start, end - start)));
}

void writeKept(XmlWriter& w, const Worksheet& sheet, const QStringList& ids,
               const char* const* names, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (writeSheetFeature(w, sheet, names[i], ids))
            continue;
        const auto it = sheet.kept().elements.find(QString::fromLatin1(names[i]));
        if (it != sheet.kept().elements.end() && !refersToMissingRelationship(it->second, ids))
            w.raw(it->second);
    }
}

QString cellReference(CellPos p) {
    return columnLetters(p.column) + QString::number(p.row);
}

// The areas as an attribute gives them, appended in one text: a sheet's merged areas and
// selections are written at every save, whether its cells are copied or not.
template <typename Rects> QString joinedAreas(const Rects& rects) {
    QString out;
    out.reserve(qsizetype(rects.size()) * 16);
    for (const Rect& r : rects) {
        if (!out.isEmpty())
            out += u' ';
        AreaReference a;
        a.first = {r.top, r.left, false, false};
        a.last = {r.bottom, r.right, false, false};
        appendA1(out, a);
    }
    return out;
}
QString sqref(std::initializer_list<Rect> rects) {
    return joinedAreas(rects);
}
QString sqref(const std::vector<Rect>& rects) {
    return joinedAreas(rects);
}

// The pane of a frozen window, or of a split one.
void writePane(XmlWriter& w, const SheetView& v, const char* activePane) {
    w.start("pane");
    if (v.frozenRows || v.frozenColumns) {
        if (v.frozenColumns)
            w.attribute("xSplit", v.frozenColumns);
        if (v.frozenRows)
            w.attribute("ySplit", v.frozenRows);
        w.attribute("topLeftCell",
                    cellReference({std::max(v.topLeftCell.row, v.frozenRows + 1),
                                   std::max(v.topLeftCell.column, v.frozenColumns + 1)}));
    } else {
        if (v.splitLeft > 0)
            w.attribute("xSplit", v.splitLeft);
        if (v.splitTop > 0)
            w.attribute("ySplit", v.splitTop);
        w.attribute("topLeftCell", cellReference(v.splitTopLeft));
    }
    if (activePane)
        w.attribute("activePane", activePane);
    if (v.frozenRows || v.frozenColumns)
        w.attribute("state", v.frozenSplit ? "frozenSplit" : "frozen");
    w.endEmpty();
}

// The pane that is active: for frozen panes the one that scrolls, for a split the one the file
// named; none without panes (or the top left one, which needs no name).
const char* activePaneOf(const SheetView& v) {
    if (v.frozenRows || v.frozenColumns)
        return v.frozenRows && v.frozenColumns ? "bottomRight"
               : v.frozenRows                  ? "bottomLeft"
                                               : "topRight";
    if (!v.isSplit())
        return nullptr;
    for (const char* pane : {"topRight", "bottomLeft", "bottomRight"})
        if (v.activePane == QLatin1StringView(pane))
            return pane;
    return nullptr;
}

// The sheet's view in one window of the workbook: the sheet's own settings, selected in the
// window that shows it.
void writeSheetView(XmlWriter& w, const Worksheet& sheet, int windowIndex, bool selected) {
    const SheetView& v = sheet.view();
    w.start("sheetView");
    if (!v.showGridlines)
        w.attribute("showGridLines", "0");
    if (!v.showHeadings)
        w.attribute("showRowColHeaders", "0");
    if (selected)
        w.attribute("tabSelected", "1");
    if (!v.viewMode.isEmpty() && v.viewMode != u"normal")
        w.attribute("view", v.viewMode);
    if (v.topLeftCell != CellPos{1, 1} && !v.frozenRows && !v.frozenColumns)
        w.attribute("topLeftCell", cellReference(v.topLeftCell));
    if (v.zoom != 100)
        w.attribute("zoomScale", v.zoom);
    writeKeptAttributes(w, sheet.kept(), kSheetViewElement);
    w.attribute("workbookViewId", windowIndex);
    w.endStart();
    const char* pane = activePaneOf(v);
    if (v.frozenRows || v.frozenColumns || v.isSplit())
        writePane(w, v, pane);
    w.start("selection");
    if (pane)
        w.attribute("pane", pane);
    w.attribute("activeCell", cellReference(v.activeCell));
    w.attribute("sqref", v.selection.empty() ? cellReference(v.activeCell) : sqref(v.selection));
    w.endEmpty();
    w.end("sheetView");
}

void writeSheetViews(XmlWriter& w, const Worksheet& sheet) {
    Workbook& book = sheet.parent();
    const auto windows = windowsActiveFirst(book);
    w.raw("<sheetViews>");
    for (std::size_t i = 0; i < windows.size(); ++i)
        writeSheetView(w, sheet, static_cast<int>(i),
                       sheetShownBy(book, *windows[i]).get() == &sheet);
    w.raw("</sheetViews>");
}

void writeColumns(XmlWriter& w, const Worksheet& sheet) {
    const int n = sheet.columnPropsCount();
    bool open = false;
    for (int c = 1; c <= n;) {
        const ColumnProps& p = sheet.columnProps(c);
        int last = c;
        while (last < n && sheet.columnProps(last + 1) == p)
            ++last;
        if (!p.isDefault()) {
            if (!open) {
                w.raw("<cols>");
                open = true;
            }
            w.start("col");
            w.attribute("min", c);
            w.attribute("max", last);
            w.attribute("width", fileColumnWidth(p.width >= 0 ? p.width : sheet.standardWidth()));
            if (p.customFormat)
                w.attribute("style", p.format);
            // A width of 0 hides the column, as the application writes it: readers that take a
            // width of 0 for "no width given" would show the column otherwise.
            if (p.hidden || p.width == 0)
                w.attribute("hidden", "1");
            if (p.bestFit && p.width >= 0)
                w.attribute("bestFit", "1");
            if (p.width >= 0)
                w.attribute("customWidth", "1");
            if (p.outlineLevel)
                w.attribute("outlineLevel", int(p.outlineLevel));
            if (p.collapsed)
                w.attribute("collapsed", "1");
            w.endEmpty();
        }
        c = last + 1;
    }
    if (open)
        w.raw("</cols>");
}

// The formulas of one sheet's cells as <f> elements: each record printed and escaped once, in
// pieces that read the same at every host (formula::printA1Pieces), and its references written
// at each cell. A record whose text holds "_" is printed whole at each cell, since its escaping
// ("_x0041_") reads across the pieces.
class FormulaElements {
public:
    // False where the formula is to be printed whole: the sheet's formulas wait to be linked,
    // or the record's text is so.
    bool write(XmlWriter& w, const Worksheet& sheet, std::uint32_t id, CellPos host) {
        if (sheet.formulasPending())
            return false;
        auto [it, added] = printed_.try_emplace(id);
        Printed& p = it->second;
        if (added)
            p = print(sheet.parent().calculation(), id, escaped_);
        if (!p.split)
            return false;
        qsizetype from = 0;
        char16_t reference[2 * kMaxA1Length + 1];
        char bytes[2 * kMaxA1Length + 1];
        for (const auto& [at, area] : p.slots) {
            w.append(p.bytes.constData() + from, at - from);
            from = at;
            const char16_t* end = formula::writeAreaA1(reference, area, host);
            const qsizetype size = end - reference;
            for (qsizetype i = 0; i < size; ++i)
                bytes[i] = char(reference[i]); // letters, digits, "$", ":" and "#REF!"
            w.append(bytes, size);
        }
        w.append(p.bytes.constData() + from, p.bytes.size() - from);
        return true;
    }

private:
    struct Printed {
        bool split = false;
        QByteArray bytes; // "<f>", the escaped pieces, "</f>"
        std::vector<std::pair<qsizetype, formula::AreaRef>> slots; // where in bytes each goes
    };

    // `escaped` is the room the pieces are escaped in, one record after another.
    static Printed print(WorkbookCalculation& calc, std::uint32_t id, XmlWriter& escaped) {
        Printed p;
        const formula::A1Pieces pieces = formula::printA1Pieces(*calc.formulas().at(id), &calc);
        if (pieces.text.contains(u'_'))
            return p;
        escaped.clear();
        escaped.append("<f>", 3);
        qsizetype from = 0;
        for (const formula::A1Pieces::Slot& slot : pieces.slots) {
            escaped.text(QStringView(pieces.text).sliced(from, slot.at - from));
            from = slot.at;
            p.slots.emplace_back(escaped.size(), slot.area);
        }
        escaped.text(QStringView(pieces.text).sliced(from));
        escaped.append("</f>", 4);
        p.bytes = QByteArray(escaped.bytes().constData(), escaped.size()); // a copy of its own
        p.split = true;
        return p;
    }

    std::unordered_map<std::uint32_t, Printed> printed_;
    XmlWriter escaped_;
};

// The cell's formula, or its part in a run of shared formulas.
struct SharedFormulaCounter {
    SharedFormulaRuns runs;
    int next = 0;
    FormulaElements elements;
};

// A formula's text as the file holds it, after its "=".
QStringView withoutEquals(const QString& formula) {
    return formula.startsWith(u'=') ? QStringView(formula).mid(1) : QStringView(formula);
}

void writeCellFormula(XmlWriter& w, const Worksheet& sheet, int row, const Cell& cell,
                      SharedFormulaCounter& shared) {
    const formula::Formula& record = *sheet.parent().calculation().formulas().at(cell.formula);
    // An array formula is written in its master, with its block; its members hold values only.
    const auto& array = record.arrayPart();
    if (array && array->member)
        return;
    // A volatile formula is marked to be computed when the file is opened, as the application
    // marks it.
    const auto markVolatile = [&] {
        if (record.isVolatile())
            w.attribute("ca", "1");
    };
    if (array) {
        const QString text = sheet.formulaText(row, cell.column, false);
        const QStringView formula = withoutEquals(text);
        w.start("f");
        w.attribute("t", "array");
        w.attribute("ref", sqref({Rect{row, cell.column, row + array->rows - 1,
                                       cell.column + array->columns - 1}}));
        markVolatile();
        w.endStart();
        w.text(formula);
        w.end("f");
        return;
    }
    SharedFormulaRuns::Run* run = shared.runs.at(row, cell.column);
    if (run && run->top != row) {
        w.start("f");
        w.attribute("t", "shared");
        markVolatile();
        w.attribute("si", run->index);
        w.endEmpty();
        return;
    }
    if (!run && !record.isVolatile() &&
        shared.elements.write(w, sheet, cell.formula, CellPos{row, cell.column}))
        return;
    const QString text = sheet.formulaText(row, cell.column, false);
    const QStringView formula = withoutEquals(text);
    if (!run && !record.isVolatile()) {
        w.textElement("f", formula);
        return;
    }
    w.start("f");
    if (run) {
        run->index = shared.next++;
        w.attribute("t", "shared");
        w.attribute("ref", sqref({Rect{row, cell.column, run->bottom, cell.column}}));
    }
    markVolatile();
    if (run)
        w.attribute("si", run->index);
    w.endStart();
    w.text(formula);
    w.end("f");
}

void writeCell(XmlWriter& w, const Worksheet& sheet, int row, const Cell& cell,
               SharedStringsWriter& strings, SharedFormulaCounter& shared) {
    // The common cells (a shared string, a number) are assembled here and appended at once.
    char head[96];
    char* q = head;
    const auto put = [&q](const char* text, std::size_t n) {
        std::memcpy(q, text, n);
        q += n;
    };
    const auto putNumber = [&q, &head](auto n) {
        q = std::to_chars(q, head + sizeof head, n).ptr;
    };
    put("<c r=\"", 6);
    const QByteArray& letters = columnName(cell.column);
    put(letters.constData(), std::size_t(letters.size()));
    putNumber(row);
    *q++ = '"';
    if (cell.format) {
        put(" s=\"", 4);
        putNumber(cell.format);
        *q++ = '"';
    }
    const Value& v = cell.value;
    if (!cell.formula && !(cell.flags & Cell::HasPhonetic)) {
        if (v.isText()) {
            put(" t=\"s\"><v>", 10);
            putNumber(strings.indexOf(v.text()));
            put("</v></c>", 8);
            w.append(head, q - head);
            return;
        }
        if (v.isNumber()) {
            put("><v>", 4);
            q = writeDouble(q, v.number()); // the shortest form that reads back as the same double
            put("</v></c>", 8);
            w.append(head, q - head);
            return;
        }
    }
    w.append(head, q - head);
    switch (v.type()) {
    case Value::Type::Text:
        if (cell.formula)
            w.append(" t=\"str\"", 8);
        else {
            const PhoneticText* phonetic = (cell.flags & Cell::HasPhonetic)
                                               ? phoneticTextOf(sheet, row, cell.column)
                                               : nullptr;
            if (phonetic && phonetic->visible)
                w.append(" ph=\"1\"", 7);
            w.append(" t=\"s\"><v>", 10);
            w.number(phonetic ? strings.indexOf(v.text(), *phonetic) : strings.indexOf(v.text()));
            w.append("</v></c>", 8);
            return;
        }
        break;
    case Value::Type::Boolean:
        w.append(" t=\"b\"", 6);
        break;
    case Value::Type::Error:
        w.append(" t=\"e\"", 6);
        break;
    case Value::Type::Empty:
    case Value::Type::Number:
        break;
    }
    if (!cell.formula && v.isEmpty()) {
        w.append("/>", 2);
        return;
    }
    w.append('>');
    if (cell.formula)
        writeCellFormula(w, sheet, row, cell, shared);
    switch (v.type()) {
    case Value::Type::Empty:
        break;
    case Value::Type::Number:
        w.append("<v>", 3);
        w.number(v.number());
        w.append("</v>", 4);
        break;
    case Value::Type::Text:
        // Marked to keep blanks at either end: LibreOffice drops them otherwise.
        w.stringElement("v", v.text());
        break;
    case Value::Type::Boolean:
        w.append(v.boolean() ? "<v>1</v>" : "<v>0</v>", 8);
        break;
    case Value::Type::Error:
        w.textElement("v", errorText(v.error()));
        break;
    }
    w.append("</c>", 4);
}

void writeSheetData(XmlWriter& w, const Worksheet& sheet, SharedStringsWriter& strings) {
    const CellStore& cells = sheet.cellStore();
    SharedFormulaCounter shared{SharedFormulaRuns(sheet), 0, {}};
    const bool hiddenByDefault = sheet.rowsHiddenByDefault();
    w.raw("<sheetData>");
    for (int r = cells.nextRow(1); r != 0; r = r < kMaxRows ? cells.nextRow(r + 1) : 0) {
        const Row& row = *cells.row(r);
        if (row.isEmpty())
            continue;
        w.start("row");
        w.attribute("r", r);
        if (row.props.customFormat) {
            w.attribute("s", row.props.format);
            w.attribute("customFormat", "1");
        }
        if (row.props.height >= 0) {
            w.attribute("ht", row.props.height); // as read: 13.47, not the float widened
            if (row.props.customHeight)
                w.attribute("customHeight", "1");
        }
        // In a sheet whose rows are hidden by default, a row of the file shows.
        if (hiddenByDefault ? sheet.rowHidden(r) : row.props.hidden)
            w.attribute("hidden", "1");
        if (row.props.outlineLevel)
            w.attribute("outlineLevel", int(row.props.outlineLevel));
        if (row.props.collapsed)
            w.attribute("collapsed", "1");
        if (row.cells.empty()) {
            w.endEmpty();
            continue;
        }
        w.endStart();
        for (const Cell& cell : row.cells)
            writeCell(w, sheet, r, cell, strings, shared);
        w.end("row");
        w.flushIfFull();
    }
    w.raw("</sheetData>");
}

void writeProtection(XmlWriter& w, const SheetProtection& p) {
    if (!p.isProtected())
        return;
    w.start("sheetProtection");
    const auto& pw = p.password;
    if (!pw.legacyHash.isEmpty())
        w.attribute("password", pw.legacyHash);
    if (!pw.hashValue.isEmpty()) {
        w.attribute("algorithmName", pw.algorithmName);
        w.attribute("hashValue", pw.hashValue);
        w.attribute("saltValue", pw.saltValue);
        w.attribute("spinCount", pw.spinCount);
    }
    // The file says what is locked: "1" forbids, the opposite of the allowances.
    w.attributeBool("sheet", p.contents);
    w.attributeBool("objects", p.drawingObjects);
    w.attributeBool("scenarios", p.scenarios);
    w.attributeBool("formatCells", !p.allowFormattingCells);
    w.attributeBool("formatColumns", !p.allowFormattingColumns);
    w.attributeBool("formatRows", !p.allowFormattingRows);
    w.attributeBool("insertColumns", !p.allowInsertingColumns);
    w.attributeBool("insertRows", !p.allowInsertingRows);
    w.attributeBool("insertHyperlinks", !p.allowInsertingHyperlinks);
    w.attributeBool("deleteColumns", !p.allowDeletingColumns);
    w.attributeBool("deleteRows", !p.allowDeletingRows);
    w.attributeBool("selectLockedCells", !p.selectLockedCells);
    w.attributeBool("sort", !p.allowSorting);
    w.attributeBool("autoFilter", !p.allowFiltering);
    w.attributeBool("pivotTables", !p.allowUsingPivotTables);
    w.attributeBool("selectUnlockedCells", !p.selectUnlockedCells);
    w.endEmpty();
}

} // namespace

QByteArray writeWorksheetPart(const Worksheet& sheet, SharedStringsWriter& strings,
                              const QStringList& ids, const QString& drawingId) {
    XmlWriter w;
    writeWorksheetPart(w, sheet, strings, ids, drawingId);
    return w.take();
}

namespace {

// The standard width a reader takes from the sheet's format without a default width: the one
// its base width gives (kept as read), or the application's own.
double impliedStandardWidth(const KeptContent& kept) {
    constexpr double kApplicationStandardWidth = 8.38;
    const auto attributes = kept.attributes.find(kSheetFormatElement);
    if (attributes != kept.attributes.end())
        for (const auto& [name, value] : attributes->second)
            if (name == u"baseColWidth")
                return standardWidthFromBase(std::clamp(value.toInt(), 0, 255));
    return kApplicationStandardWidth;
}

void writeWorksheetHead(XmlWriter& w, const Worksheet& sheet, const QStringList& ids) {
    w.declaration();
    w.start("worksheet");
    w.attribute("xmlns", ns::main);
    w.attribute("xmlns:r", ns::officeRelationships);
    w.endStart();
    writeKept(w, sheet, ids, kKeptBeforeData, std::size(kKeptBeforeData));
    const auto extent = sheet.storedCells().extent();
    w.start("dimension");
    w.attribute("ref", extent ? sqref({*extent}) : u"A1"_s);
    w.endEmpty();
    writeSheetViews(w, sheet);
    w.start("sheetFormatPr");
    if (std::abs(sheet.standardWidth() - impliedStandardWidth(sheet.kept())) > 1e-9)
        w.attribute("defaultColWidth", fileColumnWidth(sheet.standardWidth()));
    w.attribute("defaultRowHeight", sheet.standardHeight());
    if (sheet.rowsHiddenByDefault())
        w.attribute("zeroHeight", "1");
    writeKeptAttributes(w, sheet.kept(), kSheetFormatElement);
    w.endEmpty();
    writeColumns(w, sheet);
}

void writeWorksheetTail(XmlWriter& w, const Worksheet& sheet, const QStringList& ids,
                        const QString& drawingId) {
    writeProtection(w, sheet.protection());
    writeKept(w, sheet, ids, kKeptAfterProtection, std::size(kKeptAfterProtection));
    if (!sheet.merges().empty()) {
        w.start("mergeCells");
        w.attribute("count", static_cast<long long>(sheet.merges().size()));
        w.endStart();
        for (const Rect& m : sheet.merges()) {
            w.start("mergeCell");
            w.attribute("ref", sqref({m}));
            w.endEmpty();
        }
        w.end("mergeCells");
    }
    writeKept(w, sheet, ids, kKeptAfterMerges, std::size(kKeptAfterMerges));
    if (!drawingId.isEmpty()) {
        w.start("drawing");
        w.attribute("r:id", drawingId);
        w.endEmpty();
    }
    writeKept(w, sheet, ids, kKeptAfterDrawing, std::size(kKeptAfterDrawing));
    w.end("worksheet");
}

} // namespace

void writeWorksheetPart(XmlWriter& w, const Worksheet& sheet, SharedStringsWriter& strings,
                        const QStringList& ids, const QString& drawingId) {
    writeWorksheetHead(w, sheet, ids);
    writeSheetData(w, sheet, strings);
    writeWorksheetTail(w, sheet, ids, drawingId);
    w.flush();
}

WorksheetFrame writeWorksheetFrame(const Worksheet& sheet, const QStringList& relationshipIds,
                                   const QString& drawingId) {
    WorksheetFrame frame;
    XmlWriter head;
    writeWorksheetHead(head, sheet, relationshipIds);
    frame.head = head.take();
    XmlWriter tail;
    writeWorksheetTail(tail, sheet, relationshipIds, drawingId);
    frame.tail = tail.take();
    return frame;
}

void writeWorksheetCells(XmlWriter& w, const Worksheet& sheet, SharedStringsWriter& strings) {
    writeSheetData(w, sheet, strings);
}

// The texts writeCell gives the shared strings: those of cells without a formula.
void keepSharedTexts(const Worksheet& sheet, SharedStringsWriter& strings) {
    const CellStore& cells = sheet.cellStore();
    for (int r = cells.nextRow(1); r != 0; r = r < kMaxRows ? cells.nextRow(r + 1) : 0) {
        for (const Cell& cell : cells.row(r)->cells) {
            if (cell.formula || !cell.value.isText())
                continue;
            const PhoneticText* phonetic =
                (cell.flags & Cell::HasPhonetic) ? phoneticTextOf(sheet, r, cell.column) : nullptr;
            if (phonetic)
                strings.keep(cell.value.text(), *phonetic);
            else
                strings.keep(cell.value.text());
        }
    }
}

} // namespace xl::io

namespace xl::io {

namespace {

// "B12" → row 12, column 2; nothing for anything else.
std::optional<CellPos> parseCellReference(QByteArrayView ref) {
    const char* p = ref.data();
    const char* const end = p + ref.size();
    const char* const lettersEnd = p + std::min<qsizetype>(ref.size(), 3);
    int column = 0;
    for (; p < lettersEnd && unsigned(*p - 'A') < 26; ++p)
        column = column * 26 + (*p - 'A' + 1);
    const char* const digitsEnd = p + std::min<qsizetype>(end - p, 8);
    int row = 0;
    for (; p < digitsEnd && unsigned(*p - '0') < 10; ++p)
        row = row * 10 + (*p - '0');
    if (p != end || column < 1 || column > kMaxColumns || row < 1 || row > kMaxRows)
        return std::nullopt;
    return CellPos{row, column};
}

// The reference the next cell of a row carries when it follows the one before ("LM3" after
// "LL3"), kept as text and stepped along the row: most cells of a sheet follow the one before,
// and one comparison with it spares parsing their references.
class FollowingReference {
public:
    explicit FollowingReference(QByteArrayView rowDigits)
        : rowDigits_(rowDigits) {
        follow(0);
    }

    int column() const { return column_; }

    // Whether `ref` is the following cell's reference, as written (a cell past the sheet's last
    // column has none).
    bool is(QByteArrayView ref) const {
        if (ref.size() != size_ || column_ > kMaxColumns)
            return false;
        // Two loads of each that overlap where the reference is shorter than both (one cell's
        // reference of two to eleven bytes in four compares).
        const char* const a = ref.data();
        const auto same = [&]<typename Word>(Word, int at) {
            Word x, y;
            std::memcpy(&x, a + at, sizeof x);
            std::memcpy(&y, text_ + at, sizeof y);
            return x == y;
        };
        const int n = size_;
        if (n >= 8)
            return same(std::uint64_t(), 0) && same(std::uint64_t(), n - 8);
        if (n >= 4)
            return same(std::uint32_t(), 0) && same(std::uint32_t(), n - 4);
        if (n >= 2)
            return same(std::uint16_t(), 0) && same(std::uint16_t(), n - 2);
        return n == 0 || a[0] == text_[0];
    }

    // The cell at `column` was read: the following one is the next column.
    void follow(int column) {
        if (column == column_) { // the common step: the last letter moves on, carrying a 'Z'
            ++column_;
            for (int i = letters_ - 1; i >= 0; --i) {
                if (text_[i] != 'Z') {
                    ++text_[i];
                    return;
                }
                text_[i] = 'A';
            }
            // All letters were 'Z': one letter more ("ZZ" → "AAA").
        } else {
            column_ = column + 1;
        }
        spell();
    }

private:
    void spell() {
        char letters[4];
        int n = 0;
        for (int c = column_; c > 0 && n < 4; c = (c - 1) / 26)
            letters[n++] = char('A' + (c - 1) % 26);
        letters_ = n;
        for (int i = 0; i < n; ++i)
            text_[i] = letters[n - 1 - i];
        std::memcpy(text_ + n, rowDigits_.data(), std::size_t(rowDigits_.size()));
        size_ = int(n + rowDigits_.size());
    }

    QByteArrayView rowDigits_;
    char text_[16] = {}; // four letters at most, then up to seven digits
    int letters_ = 0;
    int size_ = 0;
    int column_ = -1; // the column whose reference text_ holds
};

std::optional<CellPos> parseCellReference(const QString& ref) {
    return parseCellReference(QByteArrayView(ref.toLatin1()));
}

std::vector<Rect> parseSqref(XmlReader& r, QStringView text) {
    std::vector<Rect> rects;
    for (const QStringView part : text.split(u' ', Qt::SkipEmptyParts)) {
        const auto a = parseA1Area(part);
        if (!a)
            r.malformed(u"\"%1\" is not a cell range."_s.arg(part));
        rects.push_back(a->rect());
    }
    return rects;
}

// The common form of a merged range, "B3:D9" or one cell, read from the attribute's bytes as
// parseSqref reads it; nothing for any other form (absolute marks, blanks, references), which
// parseSqref reads or refuses.
std::optional<Rect> plainRangeOf(QByteArrayView raw) {
    const qsizetype colon = raw.indexOf(':');
    const auto first = parseCellReference(colon < 0 ? raw : raw.first(colon));
    if (!first)
        return std::nullopt;
    if (colon < 0)
        return Rect{first->row, first->column, first->row, first->column};
    const auto last = parseCellReference(raw.sliced(colon + 1));
    if (!last)
        return std::nullopt;
    return Rect{std::min(first->row, last->row), std::min(first->column, last->column),
                std::max(first->row, last->row), std::max(first->column, last->column)};
}

// `raw` is the style attribute's value, `name` its name.
inline std::uint32_t formatOf(const XmlReader& r, const std::vector<std::uint32_t>& formats,
                              QByteArrayView raw, const char* name) {
    const int s = r.intValue(raw, name);
    if (s < 0 || std::size_t(s) >= formats.size())
        return 0; // an unknown style index reads as the default, as other readers do
    return formats[std::size_t(s)];
}

std::uint32_t formatOf(XmlReader& r, const std::vector<std::uint32_t>& formats, const char* name) {
    return formatOf(r, formats, r.rawAttribute(name), name);
}

struct SheetReadState {
    Worksheet& sheet;
    const SharedStringsRead& strings;
    const std::vector<std::uint32_t>& formats;
    QStringList& warnings;
    std::map<int, std::uint32_t> sharedFormulas; // shared index → the master's record
    std::vector<Rect> arrays;                    // the array formulas' blocks, master top-left
    long long arrayCells = 0;                    // their cells, held to kMaxArrayCells
    int unreadFormulas = 0;
    int keptFormulas = 0;               // kept as text: the engine cannot compile them
    int truncatedArrays = 0;            // array formulas left to their first cell
    std::set<QString> unknownFunctions; // called by formulas that keep the file's values
    InternedTexts inlineTexts;
    SharedStringsWriter::Use* stringUse = nullptr; // the shared strings the cells refer to
    // Formulas wait to be compiled (WorkbookCalculation::keepPending); the masters of shared
    // formulas that wait, by shared index → their pending index.
    bool pending = false;
    std::map<int, std::uint32_t> pendingShared;
    InternedTexts formulaStrings; // the texts formulas stored ("str"), keyed decoded
    QString formula;              // the text of the cell's formula, readCell's
};

// A cell's type attribute ("t"), read once per cell without making a string of it.
enum class CellType {
    Number,
    SharedString,
    InlineString,
    FormulaString,
    Boolean,
    Error,
    Date,
    Other
};

CellType cellTypeOf(QByteArrayView t) {
    if (t.isEmpty())
        return CellType::Number;
    if (t.size() == 1) {
        switch (t.front()) {
        case 'n':
            return CellType::Number;
        case 's':
            return CellType::SharedString;
        case 'b':
            return CellType::Boolean;
        case 'e':
            return CellType::Error;
        case 'd':
            return CellType::Date;
        default:
            return CellType::Other;
        }
    }
    if (t == QByteArrayView("inlineStr", 9))
        return CellType::InlineString;
    if (t == QByteArrayView("str", 3))
        return CellType::FormulaString;
    return CellType::Other;
}

// QByteArrayView::trimmed without its call where neither end is blank (nearly every value).
inline QByteArrayView trimmedValue(QByteArrayView text) {
    const auto blank = [](char c) {
        return c == ' ' || (c >= '\t' && c <= '\r');
    };
    if (text.isEmpty() || (!blank(text.front()) && !blank(text.back())))
        return text;
    return text.trimmed();
}

// Whether a formula's text is blank (trimmed, it is empty) without a trimmed copy: a formula's
// first character decides it.
bool blankText(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// A value of up to fifteen digits, with a minus sign or not: exact as a double, and read without
// the library's general conversion.
std::optional<double> wholeNumberOf(QByteArrayView text) {
    const bool negative = !text.isEmpty() && text.front() == '-';
    const QByteArrayView digits = text.sliced(negative ? 1 : 0);
    if (digits.isEmpty() || digits.size() > 15)
        return std::nullopt;
    std::int64_t n = 0;
    for (const char c : digits) {
        if (unsigned(c - '0') > 9)
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    const double number = double(n);
    return negative ? -number : number;
}

// A cell's <v> as its type says: a number, a shared string, a formula's text, a boolean, an error.
void readValue(XmlReader& r, SheetReadState& st, CellType type, QByteArrayView text, Value& value,
               const PhoneticText*& phonetic) {
    if (type == CellType::Number) {
        if (const auto whole = wholeNumberOf(text)) { // most values: as from_chars reads them
            value = Value(*whole);
            return;
        }
        double number = 0;
        const QByteArrayView trimmed = trimmedValue(text);
        const auto parsed =
            std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
        if (!trimmed.isEmpty() &&
            (parsed.ec != std::errc() || parsed.ptr != trimmed.data() + trimmed.size() ||
             !std::isfinite(number)))
            r.malformed(u"the cell value \"%1\" is not a number."_s.arg(QString::fromUtf8(text)));
        if (!trimmed.isEmpty())
            value = Value(number);
    } else if (type == CellType::SharedString) {
        const QByteArrayView trimmed = trimmedValue(text);
        if (trimmed.isEmpty())
            return; // no index: an empty cell, as other readers take it
        int index = -1;
        const auto parsed = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), index);
        if (parsed.ec != std::errc() || index < 0 ||
            std::size_t(index) >= st.strings.strings.size())
            r.malformed(u"the shared string %1 does not exist."_s.arg(QString::fromUtf8(text)));
        value = Value(st.strings.strings[std::size_t(index)]);
        if (st.stringUse)
            st.stringUse->note(index);
        if (const auto it = st.strings.phonetics.find(index); it != st.strings.phonetics.end())
            phonetic = &it->second;
    } else if (type == CellType::FormulaString) {
        // Formulas of a list give the same few texts over and over: one string each.
        value = Value(st.formulaStrings
                          .get(text,
                               [](QByteArrayView bytes) {
                                   QString plain = XmlReader::utf16(bytes);
                                   QString escaped = decodeEscapes(plain);
                                   return InternedTexts::Text{std::move(plain), std::move(escaped)};
                               })
                          .value);
    } else if (type == CellType::Boolean) {
        value = Value(text.trimmed() == "1" || text.trimmed() == "true");
    } else if (type == CellType::Error) {
        value = Value(errorFromText(QString::fromUtf8(text.trimmed())).value_or(ErrorValue::Value));
    } else if (type == CellType::Date && !text.trimmed().isEmpty()) {
        // An ISO 8601 date (the strict form's dates, and some writers'): stored as its serial.
        const QString iso = QString::fromUtf8(text);
        const auto serial = serialFromIsoDateTime(iso, st.sheet.parent().date1904());
        if (!serial)
            r.malformed(u"the cell value \"%1\" is not a date."_s.arg(iso));
        value = Value(*serial);
    }
}

// The text of an inline string's single <t>, as written: one shared string per distinct text.
const InternedTexts::Text& internedText(XmlReader& r, InternedTexts& texts, QByteArrayView raw) {
    return texts.get(raw, [&](QByteArrayView bytes) {
        const QString plain = QString::fromUtf8(r.decoded(bytes));
        return InternedTexts::Text{plain, decodeEscapes(plain)};
    });
}

// An inline string (<is>): its text runs joined, escapes undone. The common form, one <t>,
// is shared with every equal text of the sheet.
QString readInlineString(XmlReader& r, InternedTexts& texts) {
    QString joined;
    const InternedTexts::Text* single = nullptr;
    int pieces = 0;
    while (r.nextChild()) {
        if (r.is("t")) {
            if (++pieces == 1) {
                if (const QByteArrayView raw = r.rawText(); !raw.isNull()) {
                    single = &internedText(r, texts, raw);
                    joined = single->plain;
                    continue;
                }
            }
            joined += r.text();
        } else if (r.is("r")) {
            ++pieces;
            while (r.nextChild())
                if (r.is("t"))
                    joined += r.text();
                else
                    r.skip();
        } else {
            r.skip();
        }
    }
    if (pieces == 1 && single)
        return single->value;
    return decodeEscapes(joined);
}

// Attributes of the namespaces the file's root marked ignorable (xr:uid …): the engine writes
// no mc:Ignorable, so a kept element carrying them would not be valid.
void dropIgnorableAttributes(QByteArray& xml, const QList<QByteArray>& prefixes) {
    for (const QByteArray& prefix : prefixes) {
        const QByteArray marker = ' ' + prefix + ':';
        for (qsizetype at = xml.indexOf(marker); at >= 0; at = xml.indexOf(marker, at)) {
            const qsizetype eq = xml.indexOf("=\"", at);
            const qsizetype tagEnd = xml.indexOf('>', at);
            if (eq < 0 || (tagEnd >= 0 && eq > tagEnd)) {
                at += marker.size();
                continue;
            }
            const qsizetype end = xml.indexOf('"', eq + 2);
            if (end < 0)
                break;
            xml.remove(at, end + 1 - at);
        }
    }
}

// The functions of a compiled formula that the engine does not implement.
void collectUnknownFunctions(const formula::Formula& f, std::set<QString>& names) {
    for (int i = 0; i < f.nodeCount(); ++i)
        if (const formula::Node& n = f.node(i);
            n.kind == formula::NodeKind::Function && n.function == formula::FunctionId::Unknown)
            names.insert(f.text(n).toUpper());
}

// The record of an array formula's master at (row, column) over the block `ref` names (its size
// counts, the master is the cell), noted for its members; a block beyond the limit of arrays
// leaves the formula to its one cell.
std::uint32_t arrayMasterRecord(XmlReader& r, SheetReadState& st, int row, int column,
                                const QString& ref, std::uint32_t record) {
    const auto rects = parseSqref(r, ref);
    if (rects.size() != 1)
        r.malformed(u"\"%1\" is not the block of an array formula."_s.arg(ref));
    const Rect block{row, column, std::min(row + rects.front().rowCount() - 1, kMaxRows),
                     std::min(column + rects.front().columnCount() - 1, kMaxColumns)};
    if (st.arrayCells + block.cellCount() > formula::kMaxArrayCells) {
        ++st.truncatedArrays;
        return record;
    }
    st.arrayCells += block.cellCount();
    st.arrays.push_back(block);
    return st.sheet.parent().calculation().arrayMaster(record, block.rowCount(),
                                                       block.columnCount());
}

// The other cells of each array formula's block become its members, keeping the values the file
// gave them (a cell with a formula of its own stays as it is).
void placeArrayMembers(SheetReadState& st) {
    WorkbookCalculation& calc = st.sheet.parent().calculation();
    CellStore& cells = st.sheet.cellStore();
    for (const Rect& block : st.arrays) {
        for (int row = block.top; row <= block.bottom; ++row) {
            for (int column = block.left; column <= block.right; ++column) {
                if (row == block.top && column == block.left)
                    continue;
                const Cell* cell = cells.find(row, column);
                if (cell && cell->formula)
                    continue;
                Value value = cell ? cell->value : Value();
                st.sheet.writeFormula(row, column,
                                      calc.arrayMember(row - block.top, column - block.left,
                                                       block.rowCount(), block.columnCount()));
                cells.find(row, column)->value = std::move(value);
            }
        }
    }
}

// Moves `column` to the cell `ref` names in `row` (the next one where it names none).
inline void placeCell(const XmlReader& r, int row, FollowingReference& following, int& column,
                      QByteArrayView ref) {
    if (following.is(ref)) {
        column = following.column();
    } else if (!ref.isEmpty()) {
        const auto pos = parseCellReference(ref);
        if (!pos || pos->row != row)
            r.malformed(u"the cell reference \"%1\" is not in row %2."_s.arg(QString::fromUtf8(ref))
                            .arg(row));
        column = pos->column;
    } else {
        ++column;
        if (column > kMaxColumns)
            r.malformed(u"row %1 has more cells than a sheet has columns."_s.arg(row));
    }
    following.follow(column);
}

// A cell's attributes as the engine writes them, in that order: the order plainStartTag takes.
constexpr QByteArrayView kCellAttributes[] = {"r", "s", "ph", "t"};
// A row's, likewise.
constexpr QByteArrayView kRowAttributes[] = {
    "r", "s", "customFormat", "ht", "customHeight", "hidden", "outlineLevel", "collapsed"};

// An empty cell, `<c r="B7" s="12"/>` (most cells of a list), as readCell reads it: a format
// alone (its type and phonetic mark mean nothing without a value).
void readFormatCell(const XmlReader& r, SheetReadState& st, Row& rowRecord, int row,
                    FollowingReference& following, int& column, QByteArrayView ref,
                    QByteArrayView style) {
    placeCell(r, row, following, column, ref);
    const std::uint32_t format = formatOf(r, st.formats, style, "s");
    if (format == 0)
        return;
    Cell& cell = st.sheet.cellStore().ensure(rowRecord, row, column);
    cell.format = format;
    if (!cell.value.isEmpty()) // a cell given twice: the later one holds no value
        cell.value = Value();
}

// The hot loop of reading a workbook: a cell's attributes and value are read from the part's
// bytes without making strings of them.
// `attributes` are the cell's, by kCellAttributes.
void readCell(XmlReader& r, SheetReadState& st, Row& rowRecord, int row,
              FollowingReference& following, int& column,
              const QByteArrayView (&attributes)[std::size(kCellAttributes)]) {
    const auto& [ref, style, phoneticShownName, typeName] = attributes;
    placeCell(r, row, following, column, ref);
    const std::uint32_t format = formatOf(r, st.formats, style, "s");
    const CellType type = cellTypeOf(typeName);
    // Few cells carry "ph": no call for the others.
    const bool phoneticShown =
        !phoneticShownName.isEmpty() && XmlReader::boolValue(phoneticShownName);
    const PhoneticText* phonetic = nullptr;
    Value value;
    // Its room kept from one formula to the next: every road that sets hasFormula (or reads it)
    // writes the cell's own text into it first.
    QString& formula = st.formula;
    bool hasFormula = false;
    bool formulaBlank = true;
    std::uint32_t sharedRecord = 0;
    int masterIndex = -1;
    int pendingMaster = -1; // a cell of a shared formula whose master waits
    QString arrayRef;
    // The common cells, taken whole: a format alone, a value alone, or an inline string of
    // one text.
    if (r.isEmptyElement()) {
        r.skip();
    } else if (const QByteArrayView raw = r.simpleContent("<v>", "</v>"); !raw.isNull()) {
        if (XmlReader::needsDecoding(raw))
            readValue(r, st, type, r.decoded(raw), value, phonetic);
        else
            readValue(r, st, type, raw, value, phonetic);
    } else if (const QByteArrayView text = r.simpleContent("<is><t>", "</t></is>");
               !text.isNull()) {
        value = Value(internedText(r, st.inlineTexts, text).value);
    } else {
        // A formula cell's common children, taken whole: a formula without attributes, then
        // its value.
        if (r.plainChildText("<f>", "</f>", formula)) {
            formulaBlank = blankText(formula);
            hasFormula = true;
            if (const QByteArrayView written = r.plainChild("<v>", "</v>"); !written.isNull())
                readValue(r, st, type, written, value, phonetic);
        }
        while (r.nextChild()) {
            if (r.is("v")) {
                readValue(r, st, type, r.textBytes(), value, phonetic);
            } else if (r.is("f")) {
                const QByteArrayView kind = r.rawAttribute("t");
                const bool shared = kind == QByteArrayView("shared", 6);
                if (kind == QByteArrayView("array", 5))
                    arrayRef = r.attribute("ref");
                const int sharedIndex = r.intAttribute("si", -1);
                formula = r.text();
                formulaBlank = blankText(formula);
                if (shared && formulaBlank) {
                    // A cell of a shared formula: the master's record is relative and serves.
                    const auto it = st.sharedFormulas.find(sharedIndex);
                    if (it != st.sharedFormulas.end())
                        sharedRecord = it->second;
                    else if (st.pendingShared.contains(sharedIndex))
                        pendingMaster = int(st.pendingShared[sharedIndex]);
                    else
                        ++st.unreadFormulas;
                } else {
                    hasFormula = true;
                    if (shared)
                        masterIndex = sharedIndex;
                }
            } else if (r.is("is")) {
                value = Value(readInlineString(r, st.inlineTexts));
            } else {
                r.skip();
            }
        }
    }
    if (value.isEmpty() && !hasFormula && !sharedRecord && pendingMaster < 0 && format == 0)
        return;
    // A formula of the engine's own file waits to be compiled, its cell keeping the stored value.
    const auto keepPending = [&](auto keep) {
        WorkbookCalculation& calc = st.sheet.parent().calculation();
        if (value.isEmpty())
            calc.notePendingStale();
        keep(calc);
        Cell& cell = st.sheet.cellStore().ensure(rowRecord, row, column);
        cell.format = format;
        cell.value = std::move(value);
        cell.flags |= Cell::PendingFormula;
    };
    if (pendingMaster >= 0) {
        keepPending([&](WorkbookCalculation& calc) {
            calc.keepPendingShared(st.sheet, row, column, std::uint32_t(pendingMaster));
        });
        return;
    }
    if (st.pending && hasFormula && !formulaBlank && arrayRef.isNull()) {
        if (const formula::TextScan scan = formula::scanFormulaText(formula); scan.canWait) {
            keepPending([&](WorkbookCalculation& calc) {
                const std::uint32_t index =
                    calc.keepPending(st.sheet, row, column, formula, scan.callsVolatile);
                if (masterIndex >= 0)
                    st.pendingShared[masterIndex] = index;
            });
            return;
        }
    }
    std::uint32_t record = sharedRecord;
    if (hasFormula && !formulaBlank) {
        WorkbookCalculation& calc = st.sheet.parent().calculation();
        try {
            record = calc.compile(formula, formula::Notation::A1, st.sheet, CellPos{row, column});
            if (masterIndex >= 0)
                st.sharedFormulas[masterIndex] = record;
            if (const auto& compiled = *calc.formulas().at(record); compiled.callsUnknownFunction())
                collectUnknownFunctions(compiled, st.unknownFunctions);
        } catch (const Error&) {
            // Table or external references: the text and the file's value are kept as they are.
            record = calc.keepUncompiled(formula.trimmed());
            ++st.keptFormulas;
        }
        if (!arrayRef.isNull())
            record = arrayMasterRecord(r, st, row, column, arrayRef, record);
    }
    Cell& cell = st.sheet.cellStore().ensure(rowRecord, row, column);
    cell.format = format;
    if (!record) {
        if (!value.isEmpty() || !cell.value.isEmpty()) // most cells hold only a format
            cell.value = std::move(value);
        if (phonetic) {
            PhoneticText text = *phonetic;
            text.visible = phoneticShown;
            cell.flags |= Cell::HasPhonetic;
            st.sheet.features().phonetics.set(row, column, std::move(text));
        }
        return;
    }
    st.sheet.writeFormula(row, column, record);
    Cell& stored = *st.sheet.cellStore().find(row, column);
    stored.value = std::move(value);
}

void readSheetData(XmlReader& r, SheetReadState& st) {
    using PlainTag = XmlReader::PlainTag;
    const bool hiddenByDefault = st.sheet.rowsHiddenByDefault();
    int row = 0;
    std::size_t lastRowCells = 0; // rows of a list are alike: room for as many cells at once
    for (;;) {
        // The rows and cells as the engine writes them are taken at once, any other form by the
        // general road.
        QByteArrayView attributes[std::size(kRowAttributes)];
        const PlainTag rowTag = r.plainStartTag("<row", kRowAttributes, attributes);
        if (rowTag == PlainTag::None) {
            if (!r.nextChild())
                break;
            if (!r.is("row")) {
                r.skip();
                continue;
            }
            r.rawAttributes(kRowAttributes, attributes);
        }
        const auto& [number, style, customFormat, height, customHeight, hidden, outlineLevel,
                     collapsed] = attributes;
        const int next = !number.isNull() ? r.intValue(number, "r") : row + 1;
        if (next < 1 || next > kMaxRows || next <= row)
            r.malformed(u"row %1 is out of order or outside the sheet."_s.arg(next));
        row = next;
        char digits[12];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), row);
        const QByteArrayView rowDigits(digits, written.ptr - digits);
        Row& props = st.sheet.cellStore().ensureRow(row);
        props.cells.reserve(lastRowCells);
        if (XmlReader::boolValue(customFormat)) {
            props.props.customFormat = true;
            props.props.format = formatOf(r, st.formats, style, "s");
        }
        // A height fitted to the row's fonts (no customHeight) is the row's height too: the
        // application shows the row at it until the row's content changes.
        if (!height.isNull()) {
            props.props.height =
                static_cast<float>(std::clamp(r.doubleValue(height, "ht"), 0.0, kMaxRowHeight));
            props.props.customHeight = XmlReader::boolValue(customHeight);
        }
        props.props.hidden = XmlReader::boolValue(hidden);
        props.props.shown = hiddenByDefault && !props.props.hidden;
        if (!outlineLevel.isNull())
            props.props.outlineLevel = static_cast<std::uint8_t>(
                std::clamp(r.intValue(outlineLevel, "outlineLevel"), 0, kMaxOutlineLevel));
        props.props.collapsed = XmlReader::boolValue(collapsed);
        int column = 0;
        FollowingReference following(rowDigits);
        while (rowTag != PlainTag::Empty) {
            QByteArrayView cell[std::size(kCellAttributes)];
            const PlainTag cellTag = r.plainStartTag("<c", kCellAttributes, cell);
            if (cellTag == PlainTag::Empty) {
                readFormatCell(r, st, props, row, following, column, cell[0], cell[1]);
                continue;
            }
            if (cellTag == PlainTag::Open) {
                readCell(r, st, props, row, following, column, cell);
                continue;
            }
            if (!r.nextChild())
                break;
            if (r.is("c")) {
                r.rawAttributes(kCellAttributes, cell);
                readCell(r, st, props, row, following, column, cell);
            } else {
                r.skip();
            }
        }
        lastRowCells = props.cells.size();
        if (props.cells.capacity() > lastRowCells + lastRowCells / 4 + 4)
            props.cells.shrink_to_fit(); // a row shorter than the one before
        st.sheet.cellStore().compactRow(row);
    }
}

// A pane of a sheet's view: frozen rows and columns, or a split of the window.
void readPane(XmlReader& r, SheetView& v) {
    const QString state = r.attribute("state");
    if (state.startsWith(u"frozen")) {
        v.frozenColumns = clampedInt(r.doubleAttribute("xSplit"), 0, kMaxColumns - 1);
        v.frozenRows = clampedInt(r.doubleAttribute("ySplit"), 0, kMaxRows - 1);
        v.frozenSplit = state == u"frozenSplit";
        // With frozen panes the scrolled pane's first cell is the window's position.
        if (const auto p = parseCellReference(r.attribute("topLeftCell")))
            v.topLeftCell = *p;
        return;
    }
    // Held to the int range of the schema, so that writing them back keeps them as numbers.
    v.splitLeft = clampedDouble(r.doubleAttribute("xSplit"), 0.0, 2147483647.0);
    v.splitTop = clampedDouble(r.doubleAttribute("ySplit"), 0.0, 2147483647.0);
    if (const auto p = parseCellReference(r.attribute("topLeftCell")))
        v.splitTopLeft = *p;
    v.activePane = r.attribute("activePane");
}

void readSheetView(XmlReader& r, Worksheet& sheet) {
    SheetView& v = sheet.view();
    while (r.nextChild()) {
        if (!r.is("sheetView")) {
            r.skip();
            continue;
        }
        // Only the first view: the engine keeps one window per sheet.
        v.showGridlines = r.boolAttribute("showGridLines", true);
        v.showHeadings = r.boolAttribute("showRowColHeaders", true);
        v.tabSelected = r.boolAttribute("tabSelected");
        v.viewMode = r.attribute("view");
        v.zoom = std::clamp(r.intAttribute("zoomScale", 100), 10, 400);
        if (const auto p = parseCellReference(r.attribute("topLeftCell")))
            v.topLeftCell = *p;
        keepAttributes(r, kKeptSheetViewAttributes, sheet.kept(), kSheetViewElement);
        // The selection of the active pane: the window keeps one.
        QString activePane = u"topLeft"_s;
        bool selectionRead = false;
        while (r.nextChild()) {
            if (r.is("pane")) {
                readPane(r, v);
                activePane =
                    r.hasAttribute("activePane") ? r.attribute("activePane") : u"topLeft"_s;
            } else if (r.is("selection")) {
                const QString pane = r.hasAttribute("pane") ? r.attribute("pane") : u"topLeft"_s;
                if (pane == activePane || !selectionRead) {
                    if (const auto p = parseCellReference(r.attribute("activeCell")))
                        v.activeCell = *p;
                    if (r.hasAttribute("sqref"))
                        v.selection = parseSqref(r, r.attribute("sqref"));
                    selectionRead = pane == activePane;
                }
            }
            r.skip();
        }
        while (r.nextChild())
            r.skip();
        return;
    }
}

void readProtection(XmlReader& r, Worksheet& sheet) {
    SheetProtection p;
    p.password.legacyHash = r.attribute("password");
    p.password.algorithmName = r.attribute("algorithmName");
    p.password.hashValue = r.attribute("hashValue");
    p.password.saltValue = r.attribute("saltValue");
    p.password.spinCount = r.intAttribute("spinCount");
    p.contents = r.boolAttribute("sheet");
    p.drawingObjects = r.boolAttribute("objects");
    p.scenarios = r.boolAttribute("scenarios");
    p.allowFormattingCells = !r.boolAttribute("formatCells", true);
    p.allowFormattingColumns = !r.boolAttribute("formatColumns", true);
    p.allowFormattingRows = !r.boolAttribute("formatRows", true);
    p.allowInsertingColumns = !r.boolAttribute("insertColumns", true);
    p.allowInsertingRows = !r.boolAttribute("insertRows", true);
    p.allowInsertingHyperlinks = !r.boolAttribute("insertHyperlinks", true);
    p.allowDeletingColumns = !r.boolAttribute("deleteColumns", true);
    p.allowDeletingRows = !r.boolAttribute("deleteRows", true);
    p.selectLockedCells = !r.boolAttribute("selectLockedCells");
    p.allowSorting = !r.boolAttribute("sort", true);
    p.allowFiltering = !r.boolAttribute("autoFilter", true);
    p.allowUsingPivotTables = !r.boolAttribute("pivotTables", true);
    p.selectUnlockedCells = !r.boolAttribute("selectUnlockedCells");
    sheet.protectionRecord() = p;
    r.skip();
}

void readWorksheet(XmlReader& r, Worksheet& sheet, const SharedStringsRead& strings,
                   const std::vector<std::uint32_t>& formats, QStringList& warnings,
                   SharedStringsWriter::Use* stringUse) {
    r.enterRoot("worksheet");
    QList<QByteArray> ignorable = r.attribute("Ignorable").toUtf8().split(' ');
    ignorable.removeAll(QByteArray());
    SheetReadState st{sheet, strings, formats, warnings,  {},    {}, 0,  0, 0,
                      0,     {},      {},      stringUse, false, {}, {}, {}};
    st.pending = sheet.parent().calculation().pendingAllowed();
    // The file's own default paper, which a pageSetup element read below replaces.
    sheet.features().page.paperSize = paper::kLetter;
    while (r.nextChild()) {
        const QByteArrayView n = r.name();
        if (n == "sheetData") {
            readSheetData(r, st);
            placeArrayMembers(st);
        } else if (n == "sheetViews") {
            readSheetView(r, sheet);
        } else if (n == "sheetFormatPr") {
            sheet.setStandardHeightUnchecked(
                std::clamp(r.doubleAttribute("defaultRowHeight", 13.5), 0.0, kMaxRowHeight));
            sheet.setRowsHiddenByDefaultUnchecked(r.boolAttribute("zeroHeight"));
            keepAttributes(r, kKeptSheetFormatAttributes, sheet.kept(), kSheetFormatElement);
            if (r.hasAttribute("defaultColWidth"))
                sheet.setStandardWidthUnchecked(columnCharactersFromFileWidth(
                    std::clamp(r.doubleAttribute("defaultColWidth"), 0.0, kMaxColumnWidth)));
            else if (r.hasAttribute("baseColWidth"))
                sheet.setStandardWidthUnchecked(
                    standardWidthFromBase(std::clamp(r.intAttribute("baseColWidth"), 0, 255)));
            r.skip();
        } else if (n == "cols") {
            while (r.nextChild()) {
                if (r.is("col")) {
                    const int first = std::clamp(r.intAttribute("min", 1), 1, kMaxColumns);
                    const int last = std::clamp(r.intAttribute("max", first), first, kMaxColumns);
                    ColumnProps p;
                    // A width is the column's own unless the file says otherwise, or, saying
                    // nothing, gives the standard width (as the writer writes a column's style).
                    if (r.hasAttribute("width") && r.boolAttribute("customWidth", true)) {
                        const double width = columnCharactersFromFileWidth(
                            std::clamp(r.doubleAttribute("width"), 0.0, kMaxColumnWidth));
                        if (r.hasAttribute("customWidth") ||
                            std::abs(width - sheet.standardWidth()) > 1e-9)
                            p.width = width;
                    }
                    if (r.hasAttribute("style")) {
                        p.format = formatOf(r, formats, "style");
                        p.customFormat = p.format != 0;
                    }
                    // A width of 0 is written hidden (see the writer): the width says it all.
                    p.hidden = r.boolAttribute("hidden") && p.width != 0;
                    p.outlineLevel = static_cast<std::uint8_t>(
                        std::clamp(r.intAttribute("outlineLevel"), 0, kMaxOutlineLevel));
                    p.collapsed = r.boolAttribute("collapsed");
                    p.bestFit = r.boolAttribute("bestFit") && p.width >= 0;
                    // A style over the rest of the sheet's columns is common: keep it compact.
                    for (int c = first; c <= last && !p.isDefault(); ++c)
                        sheet.columnPropsForWrite(c) = p;
                }
                r.skip();
            }
        } else if (n == "sheetProtection") {
            readProtection(r, sheet);
        } else if (n == "mergeCells") {
            while (r.nextChild()) {
                if (r.is("mergeCell")) {
                    if (const auto plain = plainRangeOf(r.rawAttribute("ref"))) {
                        sheet.merges().push_back(*plain);
                    } else {
                        const auto rects = parseSqref(r, r.attribute("ref"));
                        sheet.merges().insert(sheet.merges().end(), rects.begin(), rects.end());
                    }
                }
                r.skip();
            }
        } else if (n == "dimension" || n == "sheetCalcPr" || n == "drawing") {
            r.skip(); // recomputed on save; the shapes are read through the sheet's relationships
        } else if (readSheetFeature(r, sheet, warnings)) {
            continue;
        } else {
            const QString name = QString::fromUtf8(n);
            QByteArray captured = r.capture();
            dropIgnorableAttributes(captured, ignorable);
            // Elements that repeat (conditional formats) are kept together under one name.
            sheet.kept().elements[name].append(captured);
        }
    }
    if (st.keptFormulas)
        warnings
            << u"Sheet \"%1\": %2 formulas (table or external references) are kept as written but not computed; their cells keep the values the file gives."_s
                   .arg(sheet.name())
                   .arg(st.keptFormulas);
    if (!st.unknownFunctions.empty())
        warnings
            << u"Sheet \"%1\": formulas calling %2 are not computed; their cells keep the values the file gives."_s
                   .arg(sheet.name(),
                        QStringList(st.unknownFunctions.begin(), st.unknownFunctions.end())
                            .join(u", "_s));
    if (st.truncatedArrays)
        warnings
            << u"Sheet \"%1\": %2 array formulas cover more cells than the engine holds; each is kept in its first cell only."_s
                   .arg(sheet.name())
                   .arg(st.truncatedArrays);
    if (st.unreadFormulas)
        warnings
            << u"Sheet \"%1\": %2 formulas could not be read; their cells keep the values the file gives."_s
                   .arg(sheet.name())
                   .arg(st.unreadFormulas);
}

} // namespace

void readWorksheetPart(const QByteArray& xml, const QString& partName, Worksheet& sheet,
                       const SharedStringsRead& strings, const std::vector<std::uint32_t>& formats,
                       QStringList& warnings, SharedStringsWriter::Use* stringUse) {
    XmlReader r(xml, partName);
    readWorksheet(r, sheet, strings, formats, warnings, stringUse);
}

void readWorksheetPart(XmlReader::Source source, const QString& partName, Worksheet& sheet,
                       const SharedStringsRead& strings, const std::vector<std::uint32_t>& formats,
                       QStringList& warnings, SharedStringsWriter::Use* stringUse) {
    XmlReader r(std::move(source), partName);
    readWorksheet(r, sheet, strings, formats, warnings, stringUse);
}

} // namespace xl::io

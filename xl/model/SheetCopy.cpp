#include "xl/model/SheetCopy.h"

#include "xl/drawing/Shapes.h"
#include "xl/model/SheetFeatures.h"
#include "xl/model/SheetNames.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <span>

namespace xl {

namespace {

// The name's areas re-pointed from the source sheet to the copy; areas on other sheets go to the
// sheet of the same name in the target workbook, or the definition is lost (#REF!).
QString repointDefinition(const QVarLengthArray<SheetArea, 1>& areas, const Worksheet& source,
                          Worksheet& copy, Workbook& target) {
    QVarLengthArray<SheetArea, 1> moved;
    for (SheetArea a : areas) {
        if (a.sheet == &source) {
            a.sheet = &copy;
        } else if (&a.sheet->parent() != &target) {
            const auto same = target.findSheet(a.sheet->name());
            if (!same)
                return QStringLiteral("#REF!");
            a.sheet = same.get();
        }
        moved.append(a);
    }
    return formatReferenceList(moved);
}

} // namespace

std::shared_ptr<Worksheet> copyWorksheet(Worksheet& source, Workbook& target, int position,
                                         bool withCells) {
    Workbook& from = source.parent();
    const QString name =
        target.findSheet(source.name()) ? target.uniqueSheetName(source.name()) : source.name();
    auto copy = std::make_shared<Worksheet>(target, name);

    FormatTranslator translate(from.styles(), target.styles());
    WorkbookCalculation& calc = target.calculation();
    std::vector<CellPos> formulaCells;
    const CellStore& cells = source.cellStore();
    for (int r = cells.nextRow(1); r != 0; r = r < kMaxRows ? cells.nextRow(r + 1) : 0) {
        const Row& row = *cells.row(r);
        // A row left without its cells keeps a record only for a size or format of its own.
        if (!withCells && row.props.isDefault())
            continue;
        Row& to = copy->cellStore().ensureRow(r);
        to.props = row.props;
        to.props.format = translate(row.props.format);
        for (const Cell& c : withCells ? std::span(row.cells) : std::span<const Cell>()) {
            Cell& d = copy->cellStore().ensure(r, c.column);
            d = c;
            d.format = translate(c.format);
            if (c.formula) {
                // Another workbook's formulas bind to its sheets of the same names.
                d.formula = calc.import(from.calculation(), c.formula);
                formulaCells.push_back({r, c.column});
            }
        }
    }
    for (int c = 1; c <= source.columnPropsCount(); ++c) {
        ColumnProps props = source.columnProps(c);
        props.format = translate(props.format);
        if (!props.isDefault())
            copy->columnPropsForWrite(c) = props;
    }
    copy->merges() = source.merges();
    copy->protectionRecord() = source.protection();
    copy->view() = source.view();
    copy->view().tabSelected = false;
    copy->setStandardWidthUnchecked(source.standardWidth());
    copy->setStandardHeightUnchecked(source.standardHeight());
    copy->setRowsHiddenByDefaultUnchecked(source.rowsHiddenByDefault());
    copy->kept().elements = source.kept().elements; // related parts stay with the source
    copy->kept().attributes = source.kept().attributes;
    if (source.shapes().count() > 0) {
        const drawing::ShapeClip clip = source.shapes().range().copy();
        copy->shapes().paste(clip, clip.bounds().left, clip.bounds().top);
        copy->shapes().clearSelection();
    }
    if (source.visible() != SheetVisibility::Visible)
        copy->setVisibleUnchecked(source.visible());
    target.insertSheet(copy, position);
    copySheetFeatures(source, *copy);
    for (const CellPos& p : formulaCells)
        calc.calculator().formulaSet(
            static_cast<int>(copy->id()), p,
            calc.formulas().at(copy->cellStore().find(p.row, p.column)->formula));

    // Names: the source's local names become the copy's; workbook names that refer to the source
    // become local names of the copy within one workbook, and workbook names of the target when
    // copying to another workbook (unless it has one of that name already).
    std::vector<Name*> names;
    for (const auto& n : from.names().all())
        names.push_back(n.get());
    for (Name* n : names) {
        const auto areas = parseReferenceList(n->definition(), from);
        const bool refersToSource =
            areas && std::any_of(areas->begin(), areas->end(),
                                 [&](const SheetArea& a) { return a.sheet == &source; });
        Worksheet* scope = nullptr;
        if (n->scope() == &source)
            scope = copy.get();
        else if (n->scope() == nullptr && refersToSource)
            scope =
                (&from == &target || target.names().find(n->localName())) ? copy.get() : nullptr;
        else
            continue;
        if (target.names().find(n->localName(), scope))
            continue;
        Name& added = target.names().addDefinition(n->localName(), scope, n->visible());
        added.setDefinition(areas ? repointDefinition(*areas, source, *copy, target)
                                  : n->definition());
    }
    return copy;
}

} // namespace xl

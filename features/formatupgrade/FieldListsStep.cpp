// Format 3.003: the value lists of field group B (FieldB1 to FieldB3) reach row 286, and the
// layout-format setting D302 gets its name レイアウト書式. A sheet still in the older row layout
// (the label "レイアウト書式" in B287) first gets fifteen rows from row 270 and its list entries
// unlocked.
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;

constexpr QStringView kFieldListsStep = u"Conv3000to3003";
constexpr QStringView kFieldListsMarker = u"レイアウト書式";
constexpr QStringView kNewRows = u"270:284";
constexpr QStringView kEntries[] = {u"B257:C286", u"E257:F286", u"H257:I286"};

bool fieldListsNeeded(const UpgradeBook& book) {
    return !book.hasName(kFieldListsMarker);
}

bool olderRowLayout(xl::Worksheet& settings) {
    return settings.range(u"B287").text() == kFieldListsMarker;
}

void keepFieldLists(const UpgradeBook& book, StepUnit& unit) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    if (olderRowLayout(settings))
        for (QStringView entries : kEntries)
            unit.keepArea(settings, entries.toString());
}

void runFieldLists(const UpgradeBook& book) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    settings.activate();
    if (olderRowLayout(settings)) {
        book.whileUnprotected(settings, Sheet::Shikijo, [&] {
            settings.rows(kNewRows).insert(xl::Shift::Down);
            book.onRollBack([&settings] { settings.rows(kNewRows).deleteCells(xl::Shift::Up); });
            book.point(kFieldListsStep, 1);
            for (QStringView entries : kEntries) {
                xl::Range cells = settings.range(entries.toString());
                cells.setLocked(false);
                cells.setFormulaHidden(false);
            }
        });
        settings.range(u"A1").select();
    }
    book.point(kFieldListsStep, 2);
    const QStringView lists[] = {u"B", u"E", u"H"};
    for (int i = 0; i < 3; ++i) {
        const QString column = lists[i].toString();
        book.defineName(u"FieldB"_s + QString::number(i + 1), Sheet::Shikijo,
                        column + u"256:"_s + column + u"286"_s);
    }
    book.defineName(kFieldListsMarker, Sheet::Shikijo, u"D302");
}

} // namespace

const UpgradeStep kFieldLists{kFieldListsStep, fieldListsNeeded, keepFieldLists, runFieldLists};

} // namespace formatupgrade::steps

// The chart's drawings on a generated banquet of 88 tables, 11 of them linked: each table's drawing
// prints within one page of the chart's print area. A long table drawn upright is a group turned
// a quarter, measured by its frame it seemed to end above where it printed, and a page edge cut it
// and printed its label in the next page's head (docs/decisions.md, "A drawing turned a quarter
// keeps to its page by the box it prints in"). The event made and its sheets built through the
// program's commands, as festeria-print-demos makes them; no LibreOffice run.

#include "GeneratedSheets.h"
#include "features/printsheets/PrintedShapeBox.h"
#include "features/printsheets/SheetPositions.h"
#include "workbook/binding/SheetNames.h"
#include "xl/core/CellAddress.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace testing_pages {
namespace {

TEST(GeneratedChartDrawings, EveryDrawingPrintsWithinOnePage) {
    const GeneratedSheets made = generatedSheets(23, 109);
    SCOPED_TRACE(made.generated.description.toStdString());
    ASSERT_TRUE(made.session);
    xl::Worksheet& chart = *made.session->edited().sheet(binding::names::kPrintSekiji.toString());
    const printsheets::SheetPositions at(chart);
    std::vector<printsheets::SheetBox> pages;
    for (const QString& range : chart.pageSetup().printArea().split(u',')) {
        const std::optional<xl::AreaReference> area = xl::parseA1Area(range.section(u'!', -1));
        ASSERT_TRUE(area) << range.toStdString();
        const xl::Rect r = area->rect();
        pages.push_back(
            {at.left(r), at.top(r), at.left(r) + at.width(r), at.top(r) + at.height(r)});
    }
    ASSERT_GT(pages.size(), 1U);
    int drawings = 0;
    int turned = 0;
    for (int i = 1; i <= chart.shapes().count(); ++i) {
        const xl::drawing::Shape shape = chart.shapes().item(i);
        if (!shape.name().startsWith(u"SekijiTbl"_s))
            continue;
        ++drawings;
        const double turn = std::fmod(shape.rotation(), 180);
        turned += turn >= 45 && turn < 135 ? 1 : 0;
        const printsheets::SheetBox box = printsheets::printedShapeBox(
            shape.rotation(), shape.left(), shape.top(), shape.width(), shape.height());
        const double middle = (box.left + box.right) / 2;
        bool within = false;
        for (const printsheets::SheetBox& page : pages)
            within = within || (middle >= page.left && middle < page.right && box.top >= page.top &&
                                box.bottom <= page.bottom);
        EXPECT_TRUE(within) << shape.name().toStdString() << " prints from " << box.top << " to "
                            << box.bottom;
    }
    EXPECT_GE(drawings, 88);
    EXPECT_GT(turned, 0) << "the event draws a long table upright";
}

} // namespace
} // namespace testing_pages

// The drawn layout "5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ" of the largest event (625 tables), which printed its tables'
// names under 6 points on one page: printed by LibreOffice on pages at a readable scale (a mend:
// docs/decisions.md, "A large layout prints on pages of whole tables at a readable scale").

#include "PrintedPages.h"
#include "sessions/LargestEvent.h"
#include "workbook/binding/SheetNames.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace testing_pages {
namespace {

class LayoutPages : public PrintedPagesTest {};

TEST_F(LayoutPages, TheLargestEventsLayoutPrintsItsTablesNamesAtSixPointsOnPagesOfWholeTables) {
    const QString event = QDir(folderPath()).filePath(u"largest.xlsx"_s);
    benchmarks::makeLargeGridEvent(benchmarks::largestWedding(), event);
    const PrintedPages printed = print(event, binding::names::kLayout.toString());
    ASSERT_FALSE(printed.pages.isEmpty());
    EXPECT_GT(printed.pages.size(), 1);
    EXPECT_EQ(printed.wordsUnderType(6), 0) << "of " << printed.words() << " words; the smallest "
                                            << printed.smallestTypeSize() << " pt";
    EXPECT_EQ(printed.blankPages(), 0);
    // The head table stands in the middle of the first row, where a page edge would cut it.
    EXPECT_EQ(printed.texts().count(u"高砂"_s), 1);
}

} // namespace
} // namespace testing_pages

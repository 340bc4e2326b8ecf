// The seat-named layout "5.1ﾃｰﾌﾞﾙﾚｲｱｳﾄ(席次付)" drawn by its window's command on the wedding demo
// after ③ and on the banquet of 200 tables, printed by LibreOffice: every word at 6 points or
// more, the guests' names at 8, no box printed over another, no blank page (deviations:
// docs/decisions.md, "The seat-named layout's sheet keeps no cell of the seat-input sheet from C
// on" and "The seat-named layout's boxes fit their blocks and the sheet prints its own pages").

#include "PrintedPages.h"
#include "features/seatnamedlayout/SeatNamedLayout.h"
#include "install/DemoEvents.h"
#include "sessions/LargeGridEvent.h"
#include "tools/printdemos/GuestNames.h"
#include "tools/printdemos/LargeBanquet.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/binding/SheetNames.h"

#include <QDir>
#include <algorithm>
#include <ostream>
#include <string>

using namespace Qt::StringLiterals;

namespace testing_pages {
namespace {

struct SeatNamedEvent {
    const char* label;
    QString demoFile; // an installed demo, arranged by ③; empty for the banquet of 200 tables
};

void PrintTo(const SeatNamedEvent& event, std::ostream* out) {
    *out << event.label;
}

class SeatNamedPages : public PrintedPagesTest,
                       public ::testing::WithParamInterface<SeatNamedEvent> {
protected:
    std::unique_ptr<benchmarks::ProgramSession> arrangedEvent() {
        if (!GetParam().demoFile.isEmpty()) {
            auto session = demoSession(GetParam().demoFile);
            arrange(*session);
            return session;
        }
        const QString path = QDir(folderPath()).filePath(u"banquet.xlsx"_s);
        benchmarks::makeLargeGridEvent(printdemos::largeBanquet(), path);
        return sessionOn(path);
    }
    QStringList guestNameParts() const {
        return printdemos::guestNameParts(GetParam().demoFile.isEmpty()
                                              ? printdemos::largeBanquet().event
                                              : demoEvent(GetParam().demoFile));
    }
};

// Two words whose boxes overlap by more than a point across and a third of the lower one down
// print over each other (the lines of a table's label wrapped in its shape touch by a point or
// two).
int overprintedWords(const testsupport::PdfPage& page) {
    int count = 0;
    for (qsizetype i = 0; i < page.words.size(); ++i)
        for (qsizetype j = i + 1; j < page.words.size(); ++j) {
            const testsupport::PdfWord& a = page.words[i];
            const testsupport::PdfWord& b = page.words[j];
            const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            count += across > 1 && down > std::min(a.height(), b.height()) / 3;
        }
    return count;
}

TEST_P(SeatNamedPages, EveryBoxReadsOnItsOwnPlaceAndEveryNameAtEightPoints) {
    auto session = arrangedEvent();
    {
        const binding::EditedFileScope edited(session->state.bindings);
        seatnamedlayout::SeatNamedLayout layout(session->seatNamedBook(), session->planner);
        ASSERT_TRUE(layout.load());
        ASSERT_TRUE(layout.draw());
    }
    const PrintedPages printed = print(*session, binding::names::kLayoutSekiji.toString());
    ASSERT_FALSE(printed.pages.isEmpty());
    EXPECT_EQ(printed.wordsUnderType(6), 0) << "of " << printed.words() << " words; the smallest "
                                            << printed.smallestTypeSize() << " pt";
    EXPECT_EQ(printed.blankPages(), 0) << "of " << printed.pages.size() << " pages";
    const printdemos::NameWords names = printdemos::nameWords(printed.pages, guestNameParts());
    int overprinted = 0;
    for (const testsupport::PdfPage& page : printed.pages)
        overprinted += overprintedWords(page);
    EXPECT_GT(names.count, 0);
    EXPECT_EQ(names.under(8), 0) << "of " << names.count << " names";
    EXPECT_EQ(overprinted, 0) << "pairs of words printed over each other";
}

INSTANTIATE_TEST_SUITE_P(Events, SeatNamedPages,
                         ::testing::Values(SeatNamedEvent{"Wedding", u"Demo-婚礼-配列型.xlsx"_s},
                                           SeatNamedEvent{"Banquet", QString()}),
                         [](const ::testing::TestParamInfo<SeatNamedEvent>& event) {
                             return std::string(event.param.label);
                         });

} // namespace
} // namespace testing_pages

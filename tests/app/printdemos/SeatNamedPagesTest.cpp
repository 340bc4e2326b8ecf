// The seat-named layout "5.1ﾃｰﾌﾞﾙﾚｲｱｳﾄ(席次付)" drawn by its window's command on the wedding demo
// after ③ and on the banquet of 200 tables, printed by LibreOffice: every word at 6 points or
// more, the guests' names at 8, no box printed over another, no blank page.

#include "PrintedPages.h"
#include "app/Settings.h"
#include "app/benchmarks/LargeGridEvent.h"
#include "app/printdemos/LargeBanquet.h"
#include "features/seatnamedlayout/SeatNamedLayout.h"
#include "install/DemoEvents.h"
#include "install/SheetPasswords.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/binding/SheetNames.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace testing_pages {
namespace {

seatnamedlayout::SeatNamedBook seatNamedBook(const benchmarks::ProgramSession& session) {
    seatnamedlayout::SeatNamedBook book;
    book.edited = session.editedHandle();
    book.seatInputPassword = session.state.sheetPasswords.password(install::SheetRole::SeatInput);
    book.guestColumns = app::guestColumns(session.state.settings.guestColMap);
    return book;
}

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
        install::DemoEvent people = printdemos::largeBanquet().event;
        for (const install::DemoEvent& demo : install::demoEvents())
            if (demo.fileName == GetParam().demoFile)
                people = demo;
        QStringList parts;
        for (const install::DemoGuest& guest : people.guests)
            for (const QString& part : {guest.name.surname, guest.name.givenName})
                if (part.size() >= 2 && !parts.contains(part))
                    parts << part;
        return parts;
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
        const workbook::EditedFileScope edited(session->state.bindings);
        seatnamedlayout::SeatNamedLayout layout(seatNamedBook(*session), session->planner);
        ASSERT_TRUE(layout.load());
        ASSERT_TRUE(layout.draw());
    }
    const PrintedPages printed = print(*session, workbook::names::kLayoutSekiji.toString());
    ASSERT_FALSE(printed.pages.isEmpty());
    EXPECT_EQ(printed.wordsUnder(6), 0)
        << "of " << printed.words() << " words; the smallest " << printed.smallest() << " pt";
    EXPECT_EQ(printed.blankPages(), 0) << "of " << printed.pages.size() << " pages";
    const QStringList parts = guestNameParts();
    int names = 0, smallNames = 0, overprinted = 0;
    for (const testsupport::PdfPage& page : printed.pages) {
        overprinted += overprintedWords(page);
        for (const testsupport::PdfWord& word : page.words)
            if (std::any_of(parts.begin(), parts.end(),
                            [&](const QString& part) { return word.text.contains(part); })) {
                ++names;
                smallNames += word.height() < 8;
            }
    }
    EXPECT_GT(names, 0);
    EXPECT_EQ(smallNames, 0) << "of " << names << " names";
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

// The reception and lodging rosters that ④ builds on the installed wedding demo, as they show and
// print: the date of the event shows as a date in the master's era format and fits its cells,
// the side heading of a page has the room it runs into, and LibreOffice prints every roster page
// on a page of its own, each with its title and side heading, none left blank.

#include "MainWindowFixture.h"
#include "app/wiring/ProgramCommands.h"
#include "features/rosters/FrmOption.h"
#include "support/LibreOffice.h"
#include "support/Pdf.h"
#include "workbook/binding/SheetNames.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace testing_mainwindow;
using namespace binding::names;

namespace {

class RosterPrintTest : public MainWindowFixture {
protected:
    RosterPrintTest() { commands = app::wiring::programCommands(state); }

    // The demo opened and its reception and lodging rosters built by their buttons.
    void buildRosters() {
        start();
        openThroughDialog(demoCopy(kWeddingDemo));
        prompt.clear();
        whenShown<rosters::FrmOption>([](rosters::FrmOption& window) {
            for (const QString& button :
                 {u"UketsukeListCmd"_s, u"SyukuhakuListCmd"_s, u"CommandEnd"_s})
                QTest::mouseClick(window.findChild<QAbstractButton*>(button), Qt::LeftButton);
        });
        control<QAbstractButton>(u"SekijiOptionCmd"_s)->click();
        ASSERT_TRUE(prompt.messageTexts().isEmpty())
            << prompt.messageTexts().join(u'\n').toStdString();
    }
};

// How many character widths a text takes: a full-width character two, any other one.
double textWidth(const QString& text) {
    double width = 0;
    for (const QChar c : text)
        width += c.unicode() > 0xFF && !(c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 2 : 1;
    return width;
}

double columnsWidth(const xl::Worksheet& sheet, int first, int last) {
    double width = 0;
    for (int column = first; column <= last; ++column)
        width += sheet.columnWidth(column);
    return width;
}

TEST_F(RosterPrintTest, TheDateOfTheEventShowsAsADateThatFitsItsCells) {
    buildRosters();
    xl::Worksheet& sheet1 = *edited()->sheet(kKihonWedding.toString());
    const bool reception =
        sheet1.range(u"D12"_s).value().isEmpty() && !sheet1.range(u"D15"_s).value().isEmpty();
    const QString shown = sheet1.range(reception ? u"D15"_s : u"D12"_s).text();
    ASSERT_TRUE(shown.contains(u'年')) << shown.toStdString();
    for (const auto& [name, cell] :
         // The installed lodging roster dates its page in F4 (decisions.md: "The lodging
         // roster's date stands below its title").
         {std::pair{kUketsuke, u"J3"_s}, std::pair{kSyukuhaku, u"F4"_s}}) {
        xl::Worksheet& roster = *edited()->sheet(name.toString());
        const xl::Range date = roster.range(cell);
        EXPECT_EQ(date.text().toStdString(), shown.toStdString()) << name.toString().toStdString();
        const xl::Range area = date.mergeArea();
        // One character width of room besides the text, as the cell's margins take.
        EXPECT_GE(columnsWidth(roster, area.column(), area.column() + area.columnCount() - 1),
                  textWidth(shown) + 1)
            << name.toString().toStdString() << " shows ####";
    }
}

TEST_F(RosterPrintTest, TheReceptionRostersSideHeadingRunsIntoEmptyCells) {
    buildRosters();
    xl::Worksheet& reception = *edited()->sheet(kUketsuke.toString());
    const QString heading = reception.range(u"F3"_s).text();
    ASSERT_EQ(heading, u"（ご新郎側－１）"_s);
    // F3 runs to the right over empty cells only, as far as its text reaches.
    int last = 6;
    while (columnsWidth(reception, 6, last) < textWidth(heading) + 1) {
        ++last;
        EXPECT_TRUE(reception.cellValue(3, last).isEmpty())
            << "the heading runs under " << reception.cells(3, last).text().toStdString();
    }
}

TEST_F(RosterPrintTest, EveryRosterPagePrintsOnAPageOfItsOwnUnderItsHeadings) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler's tools are not installed";
    buildRosters();
    const QString built = root() + u"/built.xlsx"_s;
    edited()->saveAs(built);

    // A copy in which only the two rosters print.
    auto reader = xl::io::makeApplication();
    auto book = reader->open(built);
    std::map<QString, int> pages;
    for (int i = 1; i <= book->sheetCount(); ++i) {
        xl::Worksheet& sheet = *book->sheet(i);
        if (sheet.name() == kUketsuke.toString() || sheet.name() == kSyukuhaku.toString()) {
            const xl::Range used = sheet.usedRange();
            const int pageLength = sheet.name() == kUketsuke.toString() ? 45 : 32;
            pages[sheet.name()] = (used.row() + used.rowCount() - 2) / pageLength + 1;
            continue;
        }
        sheet.setVisible(xl::SheetVisibility::Hidden);
        sheet.pageSetup().setPrintArea(QString());
        sheet.pageSetup().setPrintTitleRows(QString());
    }
    book->setActiveSheet(*book->sheet(kUketsuke.toString()));
    const QString rosters = root() + u"/rosters.xlsx"_s;
    book->saveAs(rosters);
    book->close(false);
    ASSERT_GE(pages[kUketsuke.toString()], 2) << "the demo's guests fill both sides";

    const QString pdfs = root() + u"/pdf"_s;
    QDir().mkpath(pdfs);
    const QString log = testsupport::convertWithLibreOffice({rosters}, u"pdf"_s, pdfs);
    const QString pdf = QDir(pdfs).filePath(QFileInfo(rosters).completeBaseName() + u".pdf"_s);
    ASSERT_TRUE(QFile::exists(pdf)) << log.toStdString();
    const QStringList printed = testsupport::pdfPageTexts(pdf);
    EXPECT_EQ(printed.size(), pages[kUketsuke.toString()] + pages[kSyukuhaku.toString()]);
    EXPECT_EQ(testsupport::pdfPagesWithoutWords(pdf), QList<int>());
    static const QRegularExpression heading(u"（ご新[郎婦]側－[０-９]+）"_s);
    int receptionPages = 0;
    for (int page = 0; page < printed.size(); ++page) {
        const QString& text = printed[page];
        receptionPages += text.contains(u"受付名簿"_s);
        EXPECT_TRUE(text.contains(u"受付名簿"_s) || text.contains(u"宿泊名簿"_s)) << page + 1;
        EXPECT_TRUE(heading.match(text).hasMatch()) << page + 1 << ": " << text.toStdString();
    }
    EXPECT_EQ(receptionPages, pages[kUketsuke.toString()]);
}

} // namespace

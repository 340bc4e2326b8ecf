/*
 * Fills the calligraphy and printing workbooks from a small guest list and checks their cells,
 * sheet names and page setup, and the files saved from them. Some tests call fillCalligraphy or
 * fillPrinting directly on a new workbook; others run the controller's reportFiles() from end to
 * end, with questions.files standing in for the dialog and with message answers queued beforehand.
 * Saved files are read back by other means than the workbook that wrote them: openpyxl,
 * LibreOffice, a second application or the raw bytes. The expected rows follow from the guests and
 * seats set up in the fixture's constructor.
 */
#include "RosterFixture.h"
#include "features/rosters/ReportWorkbooks.h"
#include "support/LibreOffice.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/printing/PrintedPage.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Names.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace binding::names;

namespace rosters::testing {
namespace {

// A value that is not text gives an empty string, so a number standing where a text is expected
// fails the comparison instead of being converted.
QString reportText(const xl::Value& v) {
    return v.isText() ? v.text() : QString();
}

// The values of every sheet of an .xlsx as openpyxl reads them: sheet name → rows of texts.
QJsonObject readWithOpenpyxl(const QString& path) {
    QProcess python;
    // The system's interpreter, which has openpyxl.
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s,
                  u"import json,sys,openpyxl\n"
                  "wb=openpyxl.load_workbook(sys.argv[1])\n"
                  "print(json.dumps({ws.title:[[('' if c is None else str(c)) for c in r]"
                  " for r in ws.iter_rows(values_only=True)] for ws in wb}))"_s,
                  path});
    // Waits without a time limit, so the output is complete when it is read. If the script fails
    // it prints no JSON, and the result is an empty object in which no sheet is found.
    python.waitForFinished(-1);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

class ReportFilesTest : public RosterTest {
protected:
    // The guests cover the cases of the calligraphy list: 1 is marked "×", 2 is invited on the
    // groom's side, 3 is a joint name on the bride's side, and 4 has no mark but a delivery. Guest
    // 3 has seat 1 and guest 2 seat 2 at the same table, so the seat order differs from the list
    // order.
    ReportFilesTest() {
        settings.editFolder = folder.path();
        settings.formKanriNo = u"10"_s;
        addGuest(Guest(1, u"新郎"_s).invited(u"×"_s));
        addGuest(Guest(2, u"友人A"_s, u"新郎側"_s, u"ゆうじんえー"_s)
                     .invited(u"○"_s, u"手渡"_s)
                     .seatedAt(1.0, 2.0));
        addGuest(Guest(3, u"友人B"_s, u"新婦側"_s, u"ゆうじんびー"_s)
                     .invited(u"連名"_s)
                     .seatedAt(1.0, 1.0));
        addGuest(Guest(4, u"上司"_s, u"新婦側"_s).invited({}, u"郵送"_s));
        sheet(kSekiji).range(u"B2").setLiteral(u"席次"_s);
        sheet(kSekiji).range(u"C2").setFormula(u"=1+1"_s);
        sheet(kSekiji).pageSetup().setOrientation(xl::PageOrientation::Landscape);
    }
    // Members are initialised before the constructor's body runs, so the folder exists when its
    // path goes into the settings. It is deleted with the fixture.
    QTemporaryDir folder;
};

TEST_F(ReportFilesTest, CalligraphySplitsInvitedGuestsBySideWithJointNames) {
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    fillCalligraphy({sheet(kSyoutai), settings.columns, SideNames{}, true}, *book);
    xl::Worksheet& groom = *book->sheet(1);
    xl::Worksheet& bride = *book->sheet(2);
    EXPECT_EQ(groom.name(), u"新郎家"_s);
    EXPECT_EQ(bride.name(), u"新婦家"_s);
    EXPECT_EQ(reportText(groom.range(u"B2").value()), u"友人A"_s);
    // The delivery is reworded on the way: "手渡" in the list becomes "手渡し" here, while "郵送" of 上司
    // leaves the cell blank, as D3 of the other sheet shows below.
    EXPECT_EQ(reportText(groom.range(u"D2").value()), u"手渡し"_s);
    EXPECT_TRUE(groom.range(u"B3").value().isEmpty());
    EXPECT_EQ(reportText(bride.range(u"B2").value()), u"友人B"_s);
    EXPECT_EQ(reportText(bride.range(u"F2").value()), u"（連名）東京都3番地"_s);
    // Column A counts within the sheet: 上司 is guest 4 in the list but the second entry here.
    EXPECT_EQ(bride.range(u"A3").value().number(), 2);
    EXPECT_EQ(reportText(bride.range(u"B3").value()), u"上司"_s);
    EXPECT_TRUE(bride.range(u"D3").value().isEmpty());
    EXPECT_EQ(groom.range(u"A1").font().name(), u"ＭＳ 明朝"_s);
    EXPECT_EQ(groom.pageSetup().printTitleRows(), u"$1:$1"_s);
    EXPECT_EQ(groom.pageSetup().orientation(), xl::PageOrientation::Landscape);

    std::shared_ptr<xl::Workbook> without = app.addWorkbook();
    // With the last member false, 友人B, who has a joint name and no delivery, drops out and 上司
    // moves up from row 3 to row 2.
    fillCalligraphy({sheet(kSyoutai), settings.columns, SideNames{}, false}, *without);
    EXPECT_EQ(reportText(without->sheet(2)->range(u"B2").value()), u"上司"_s)
        << "form 110 lists a joint-name guest only with a delivery";
}

// A deviation (docs/decisions.md, "The calligraphy sheets print one page wide"): the columns are
// fitted to what they hold, and where a long address or title makes them wider than the page at
// 85 %, the zoom is lowered until the seven columns fit across it; otherwise the last column
// printed on a page of its own. Narrow columns keep 85 %.
TEST_F(ReportFilesTest, CalligraphyColumnsFitAcrossThePage) {
    std::shared_ptr<xl::Workbook> narrow = app.addWorkbook();
    fillCalligraphy({sheet(kSyoutai), settings.columns, SideNames{}, true}, *narrow);
    EXPECT_EQ(narrow->sheet(2)->pageSetup().zoom(), 85);

    const guests::GuestColumns& c = settings.columns;
    const QString longAddress =
        u"東京都千代田区丸の内一丁目一番一号フェステリア食品東日本営業本部ビル二十四階第二会議室"_s;
    // Both long texts go to the third guest, 友人B, who is on the bride's side, so it is the second
    // sheet that has to widen.
    sheet(kSyoutai).cells(c.firstRow() + 2, c.invitation() - 3).setLiteral(longAddress);
    sheet(kSyoutai).cells(c.firstRow() + 2, c.title()).setLiteral(longAddress);
    std::shared_ptr<xl::Workbook> wide = app.addWorkbook();
    fillCalligraphy({sheet(kSyoutai), settings.columns, SideNames{}, true}, *wide);
    xl::Worksheet& bride = *wide->sheet(2);
    // A missing zoom is read as 0. That would pass the first check but not the last, as 1 % of the
    // columns' width does not exceed the page.
    const int zoom = bride.pageSetup().zoom().value_or(0);
    EXPECT_LT(zoom, 85);
    double width = 0;
    for (int column = 1; column <= 7; ++column)
        width += bride.columnWidthPoints(column) * 1.2;
    const std::optional<printing::PrintedPage> page = printing::printedPage(bride.pageSetup());
    ASSERT_TRUE(page);
    EXPECT_GT(page->width, page->height) << "landscape";
    // Together the two checks ask for the largest whole percentage that fits. With columns 1000
    // wide and a page 700 wide it is 70: 700 still fits, and 71 would need 710.
    EXPECT_LE(width * zoom / 100, page->width);
    EXPECT_GT(width * (zoom + 1) / 100, page->width);
}

// A classification name that cannot be a sheet's leaves the sheet's name; the fill goes on.
TEST_F(ReportFilesTest, ACaptionThatCannotNameASheetKeepsTheSheetsNameAndFillsIt) {
    // Each case breaks one rule of sheet names: "/" is not allowed, 32 characters are one over the
    // limit of 31, and two sheets of a workbook cannot share a name. In the last case the first
    // sheet takes the name, so it is the second that keeps its own.
    const struct {
        QString first, second, firstName, secondName;
    } cases[] = {
        {u"主催/関係者"_s, u"来賓"_s, u"Sheet1"_s, u"来賓"_s},
        {QString(32, u'客'), u"来賓"_s, u"Sheet1"_s, u"来賓"_s},
        {u"来賓"_s, u"来賓"_s, u"来賓"_s, u"Sheet2"_s},
    };
    for (const auto& c : cases) {
        std::shared_ptr<xl::Workbook> book = app.addWorkbook();
        // The workbook is brought to two sheets with known names first, so that a name left as it
        // was can be told from one that was set.
        while (book->sheetCount() < 2)
            book->addSheet(nullptr, book->sheet(book->sheetCount()).get());
        book->sheet(1)->setName(u"Sheet1"_s);
        book->sheet(2)->setName(u"Sheet2"_s);
        fillCalligraphy({sheet(kSyoutai), settings.columns, SideNames{true, c.first, c.second}},
                        *book);
        EXPECT_EQ(book->sheet(1)->name(), c.firstName) << c.first.toStdString();
        EXPECT_EQ(book->sheet(2)->name(), c.secondName) << c.first.toStdString();
        EXPECT_EQ(book->sheet(1)->range(u"A1").font().name(), u"ＭＳ 明朝"_s)
            << "the sheet is finished all the same";
        EXPECT_EQ(book->sheet(1)->pageSetup().zoom(), 85);
        EXPECT_EQ(reportText(book->sheet(1)->range(u"B2").value()), u"友人A"_s);
    }
}

// The pass ends at the first guest row + the count in "7.集計表" D7 + 20.
TEST_F(ReportFilesTest, CalligraphyExaminesRowsUpToTheCountedGuestsAndTwentyMore) {
    const guests::GuestColumns& c = settings.columns;
    xl::Worksheet& guests = sheet(kSyoutai);
    sheet(kSyukei).range(u"D7").setValue(2); // four guests, counted as two
    // Only the name and the invitation mark are written. A row without a side goes to the first
    // sheet, which is why the checks for these rows look at the groom's.
    const auto invitedAt = [&](int row, const QString& name) {
        guests.cells(row, c.name()).setLiteral(name);
        guests.cells(row, c.invitation()).setLiteral(u"○"_s);
    };
    // With a count of 2 the last row read is the first guest row + 22. This guest stands on it,
    // the next one a row below.
    invitedAt(c.firstRow() + 2 + 20, u"最後"_s);
    invitedAt(c.firstRow() + 2 + 21, u"枠外"_s);
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    fillCalligraphy({guests, c, SideNames{}, true}, *book);
    xl::Worksheet& groom = *book->sheet(1);
    // The new guest follows 友人A directly, in row 3: the blank rows passed over in the list leave
    // no gap in the output.
    EXPECT_EQ(reportText(groom.range(u"B3").value()), u"最後"_s);
    EXPECT_TRUE(groom.range(u"B4").value().isEmpty()) << "the row past the bound is not read";
    EXPECT_EQ(reportText(book->sheet(2)->range(u"B3").value()), u"上司"_s)
        << "rows below the count but within twenty more are read";

    sheet(kSyukei).range(u"D7").setLiteral(u"不明"_s);
    std::shared_ptr<xl::Workbook> again = app.addWorkbook();
    fillCalligraphy({guests, c, SideNames{}, true}, *again);
    // 友人A, 最後 and 枠外 now fill rows 2 to 4; the last was left out while the count was a number.
    EXPECT_EQ(reportText(again->sheet(1)->range(u"B4").value()), u"枠外"_s)
        << "a count that is no number reads the whole list";
}

TEST_F(ReportFilesTest, BothWorkbooksAreSavedUnderTheTypedNamesAndReadBackEqual) {
    const QString calligraphy = folder.filePath(u"筆耕.xlsx"_s);
    const QString printing = folder.filePath(u"印刷.xlsx"_s);
    // Plays the user in the dialog: both files are ticked and saved under typed names that differ
    // from the proposed ones, and the third sort key is the guest number in descending order.
    questions.files = [&](const ReportFilesProposal& p) {
        ReportFilesChoice c;
        c.calligraphy = c.printing = true;
        c.calligraphyName = calligraphy;
        c.printingName = printing;
        c.keys = {GuestKey{p.keys[0]}, GuestKey{0},
                  GuestKey{settings.columns.id(), xl::SortOrder::Descending}};
        return c;
    };
    // One answer for each file's message. Both are queued now because reportFiles() runs through
    // to its end in a single call.
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    controller().reportFiles();
    // The proposal still shows the name offered, which lies in the edit folder; the files checked
    // below are under the typed names.
    EXPECT_EQ(questions.proposal.calligraphyName,
              QDir(folder.path()).filePath(u"田中様.-(筆耕用).xlsx"_s));
    EXPECT_EQ(questions.placeCardQuestions, 1) << "the missing place-card output is made";
    ASSERT_TRUE(QFile::exists(calligraphy));
    ASSERT_TRUE(QFile::exists(printing));
    // The one workbook left is the edited one.
    EXPECT_EQ(app.workbookCount(), 1) << "the new workbooks are closed";
    // The sort keys act on the files only as far as the user can see: in spite of the descending
    // key, the edited list is back in its own order afterwards.
    EXPECT_EQ(guestNumbersInOrder(), (QList<int>{1, 2, 3, 4}));
    EXPECT_TRUE(prompt.messageTexts().last().contains(u"印刷.xlsx ) を　作成して保存しました。"_s));

    const QJsonObject c = readWithOpenpyxl(calligraphy);
    ASSERT_TRUE(c.contains(u"新郎家"_s));
    // The JSON arrays count from 0, so [1][1] is row 2, column B, the first guest below the
    // heading.
    EXPECT_EQ(c[u"新婦家"_s].toArray()[1].toArray()[1].toString(), u"友人B"_s);
    const QJsonObject p = readWithOpenpyxl(printing);
    // QJsonObject returns its keys sorted, so this shows which sheets exist but not the order they
    // stand in.
    EXPECT_EQ(QStringList(p.keys()),
              (QStringList{u"3.席次入力"_s, u"4.1席札(出力用)"_s, u"Sheet2"_s}))
        << "three sheets, the chart's blank one under its default name";
    // openpyxl, loaded as it is here, returns the text of a formula. A copied formula would read
    // "=1+1", so "2" shows that the value was stored in its place.
    EXPECT_EQ(p[u"3.席次入力"_s].toArray()[1].toArray()[2].toString(), u"2"_s)
        << "the formula's value";
    // 友人B comes first by seat, 1 before 2, though 友人A stands earlier in the guest list.
    EXPECT_EQ(p[u"4.1席札(出力用)"_s].toArray()[0].toArray()[1].toString(), u"友人B"_s);
    if (testsupport::libreOfficeAvailable()) {
        // LibreOffice, which writes the first sheet as text, finds the seat-input values.
        QTemporaryDir out;
        // The filter's numbers are the comma (44) as separator, the double quote (34) and UTF-8
        // (76), which the decoding below relies on.
        testsupport::convertWithLibreOffice(
            {printing}, u"csv:Text - txt - csv (StarCalc):44,34,76"_s, out.path());
        QFile csv(QDir(out.path()).filePath(u"印刷.csv"_s));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n');
        ASSERT_GE(lines.size(), 2);
        // Row 2 in full: A2 is empty, B2 the text, C2 the formula's result.
        EXPECT_EQ(lines[1].trimmed(), u",席次,2"_s);
    }
}

TEST_F(ReportFilesTest, AWorkbookWithThePasswordOpensOnlyWithIt) {
    sheet(kKihonWedding).range(u"D20").setLiteral(u"pw-2026"_s);
    // The password is passed on from the proposal and not typed in, so the test follows it from
    // the sheet's cell through the dialog to the file.
    questions.files = [&](const ReportFilesProposal& p) {
        ReportFilesChoice c;
        c.calligraphy = true;
        c.calligraphyName = p.calligraphyName;
        c.password = p.password;
        return c;
    };
    prompt.answer(ui::Answer::Ok);
    controller().reportFiles();
    const QString path = questions.proposal.calligraphyName;
    ASSERT_TRUE(QFile::exists(path));
    // A separate application reads the file from disk, with nothing left of the workbook that was
    // saved.
    auto reader = xl::io::makeApplication();
    EXPECT_THROW(reader->open(path, {true, {}, {}}), xl::Error);
    auto book = reader->open(path, {true, u"pw-2026"_s, {}});
    EXPECT_EQ(reportText(book->sheet(1)->range(u"B2").value()), u"友人A"_s);
    if (testsupport::libreOfficeAvailable()) {
        QTemporaryDir out;
        testsupport::convertWithLibreOffice({path}, u"csv"_s, out.path());
        // A conversion that cannot open its source leaves no output, so the missing file is the
        // sign of refusal.
        EXPECT_FALSE(QFile::exists(QDir(out.path()).filePath(u"田中様.-(筆耕用).csv"_s)))
            << "without the password no reader opens it";
    }
}

TEST_F(ReportFilesTest, ASaveThatFailsReportsTheFileAndClosesTheNewWorkbook) {
    questions.files = [&](const ReportFilesProposal&) {
        ReportFilesChoice c;
        c.calligraphy = true;
        // The parent folder does not exist, so the save has nowhere to write.
        c.calligraphyName = folder.filePath(u"no-such-folder/x.xlsx"_s);
        return c;
    };
    prompt.answer(ui::Answer::Ok);
    controller().reportFiles();
    EXPECT_TRUE(prompt.messageTexts().last().startsWith(u"筆耕用ファイル（ "_s));
    // The failure takes the same way out as a success: the new workbook is closed and the guests
    // are in their order again.
    EXPECT_EQ(app.workbookCount(), 1);
    EXPECT_EQ(guestNumbersInOrder(), (QList<int>{1, 2, 3, 4}));
}

// The printing workbook's chart holds what the edited workbook's chart shows: its cells read the
// guests through the edited workbook's names and sheets, which the new workbook lacks, and copied
// there they showed "#NAME?" and 0 in place of every guest.
TEST_F(ReportFilesTest, ThePrintingWorkbooksChartShowsTheEditedChartsValues) {
    std::shared_ptr<xl::Worksheet> chart =
        edited->addSheet(nullptr, &sheet(kSekiji), kPrintSekiji.toString());
    // The name is defined in the edited workbook alone, so C3 can be worked out only there.
    edited->names().add(u"挙式会場"_s, u"='1.ご婚礼情報'!$D$14"_s);
    sheet(kKihonWedding).range(u"D14").setLiteral(u"チャペル"_s);
    chart->range(u"C3").setFormula(u"=挙式会場"_s);
    chart->range(u"D9").setFormula(u"='2.招待者一覧'!C9&\"　様\""_s);
    chart->range(u"E9").setFormula(u"=1+1"_s);
    addGuest(Guest(5, u"友人C"_s));
    auto book = app.addWorkbook();
    fillPrinting({*edited, nullptr}, *book);
    xl::Worksheet& copy = *book->sheet(kPrintSekiji.toString());
    // cellValue takes the row and then the column: (3, 3) is C3, (9, 4) is D9 and (9, 5) is E9.
    EXPECT_EQ(copy.cellValue(3, 3), xl::Value(u"チャペル"_s));
    // Compared with the edited chart's own result and not with a fixed text, so the check holds
    // for whatever guest C9 belongs to.
    EXPECT_EQ(copy.cellValue(9, 4), chart->cellValue(9, 4));
    EXPECT_EQ(copy.cellValue(9, 5), xl::Value(2.0));
    EXPECT_FALSE(copy.cellHasFormula(9, 4)) << "every cell a value";
    book->close(false);
}

// A deviation: the printing workbook's seat-input sheet prints on the pages the edited sheet
// prints on (its print area, its fit to pages across and down, its breaks between the rows of
// blocks) in place of one page wide and one page tall, on which a sheet of many tables printed its
// names at a point or less.
TEST_F(ReportFilesTest, ThePrintingWorkbooksSeatInputSheetPrintsOnTheEditedSheetsPages) {
    xl::Worksheet& seats = sheet(kSekiji);
    // Nothing assigns this object back to the sheet: the settings made through it are the sheet's
    // own, and the copy is expected to show them.
    xl::PageSetup page = seats.pageSetup();
    page.setPrintArea(u"$B$2:$GA$180"_s);
    // The fit to pages counts only while no zoom is set. Three pages across with no number down
    // lets the sheet run to as many pages as its rows need.
    page.setZoom(std::nullopt);
    page.setFitToPagesWide(3);
    page.setFitToPagesTall(std::nullopt);
    // A break stands above the cell's row, so A61 begins the second page and location(1) below
    // gives row 61. The breaks are numbered from 1.
    seats.hPageBreaks().add(seats.range(u"A61"_s));
    seats.hPageBreaks().add(seats.range(u"A121"_s));
    // Puts content in the last cell of the print area, so that the sheet's used cells reach as far
    // as the area does.
    seats.range(u"GA180").setLiteral(u"端"_s);
    auto book = app.addWorkbook();
    fillPrinting({*edited, nullptr}, *book);
    xl::Worksheet& copy = *book->sheet(kSekiji.toString());
    const xl::PageSetup copied = copy.pageSetup();
    EXPECT_EQ(copied.printArea(), u"$B$2:$GA$180"_s);
    EXPECT_EQ(copied.zoom(), std::nullopt);
    EXPECT_EQ(copied.fitToPagesWide(), 3);
    EXPECT_EQ(copied.fitToPagesTall(), std::nullopt);
    EXPECT_EQ(copied.orientation(), xl::PageOrientation::Landscape);
    ASSERT_EQ(copy.hPageBreaks().count(), 2);
    EXPECT_EQ(copy.hPageBreaks().location(1).row(), 61);
    EXPECT_EQ(copy.hPageBreaks().location(2).row(), 121);
    book->close(false);
}

// With questions.files left unset the dialog counts as cancelled. The edit folder was empty at the
// start, so a file of any name would show.
TEST_F(ReportFilesTest, CancelMakesNothing) {
    controller().reportFiles();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
    EXPECT_TRUE(view.states.rosters);
}

} // namespace
} // namespace rosters::testing

namespace rosters::testing {
namespace {

TEST_F(ReportFilesTest, ATypedNameInDotXlsIsWrittenInTheOlderFormat) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "the older format is written through LibreOffice";
    const QString path = folder.filePath(u"筆耕.xls"_s);
    questions.files = [&](const ReportFilesProposal&) {
        ReportFilesChoice c;
        c.calligraphy = true;
        // The extension is all that asks for the older format; the choice is otherwise filled as
        // for an .xlsx file.
        c.calligraphyName = path;
        return c;
    };
    prompt.answer(ui::Answer::Ok);
    controller().reportFiles();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first bytes are read because a new-format file saved under the .xls name would also
    // exist and open; only the content tells the two apart.
    EXPECT_EQ(file.read(4), QByteArray("\xD0\xCF\x11\xE0", 4)) << "a compound file, not a zip";
}

} // namespace
} // namespace rosters::testing

// The one-sheet copies from which each printed sheet is printed: LibreOffice prints every visible
// sheet and the print area of a hidden one, so each copy shows its sheet alone, active, with its
// print area and titles, and no other sheet keeps a print area or titles.

#include "tools/printdemos/SheetPrinting.h"

#include "install/Installation.h"
#include "support/InstalledWorkbooks.h"
#include "tools/printdemos/PrintedSheets.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kDemo = u"Demo-婚礼-配列型.xlsx"_s;

TEST(OneSheetCopies, EachCopyShowsAndPrintsItsSheetAloneWithItsPrintArea) {
    const QTemporaryDir folder;
    const QString event = QDir(folder.path()).filePath(kDemo);
    QStringList printed;
    QString guestArea;
    QString seatArea;
    {
        const auto engine = xl::io::makeApplication();
        const auto demo = testsupport::openInstalled(*engine, kDemo, event);
        demo->save();
        printed = printdemos::printedSheetsOf(*demo);
        guestArea = demo->sheet(u"2.招待者一覧"_s)->pageSetup().printArea();
        seatArea = demo->sheet(u"3.席次入力"_s)->pageSetup().printArea();
        demo->close();
    }
    ASSERT_FALSE(guestArea.isEmpty());
    ASSERT_FALSE(seatArea.isEmpty());
    ASSERT_TRUE(printed.contains(u"2.招待者一覧"_s));
    ASSERT_TRUE(printed.contains(u"3.席次入力"_s));
    EXPECT_FALSE(printed.contains(u"8.ﾃｰﾌﾞﾙ属性"_s)) << "the program's own store is not printed";
    EXPECT_FALSE(printed.contains(u"操作ガイド"_s));
    const QStringList copies = printdemos::oneSheetCopies(
        event, {{u"2.招待者一覧"_s, u"guests"_s}, {u"3.席次入力"_s, u"seats"_s}}, folder.path());
    ASSERT_EQ(copies.size(), 2);
    const auto engine = xl::io::makeApplication();
    for (const auto& [copy, shown, area] : {std::tuple{copies[0], u"2.招待者一覧"_s, guestArea},
                                            std::tuple{copies[1], u"3.席次入力"_s, seatArea}}) {
        EXPECT_EQ(QFileInfo(copy).fileName(),
                  (shown == u"2.招待者一覧"_s ? u"guests.xlsx"_s : u"seats.xlsx"_s));
        const auto book = engine->open(copy);
        EXPECT_EQ(printdemos::filledSheetsOf(*book), QStringList{shown});
        EXPECT_EQ(book->activeSheet()->name(), shown);
        for (const auto& sheet : book->sheets()) {
            const xl::PageSetup page = sheet->pageSetup();
            if (sheet->name() == shown) {
                EXPECT_EQ(page.printArea(), area);
                continue;
            }
            EXPECT_NE(sheet->visible(), xl::SheetVisibility::Visible)
                << sheet->name().toStdString();
            EXPECT_EQ(page.printArea(), QString()) << sheet->name().toStdString();
            EXPECT_EQ(page.printTitleRows(), QString()) << sheet->name().toStdString();
        }
        book->close();
    }
}

} // namespace

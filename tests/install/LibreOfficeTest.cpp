#include "support/LibreOffice.h"

#include "MapCheck.h"
#include "install/DemoEvents.h"
#include "install/GuestFields.h"
#include "install/GuestListLayout.h"
#include "install/Installation.h"
#include "install/SheetPasswords.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace install;

namespace {

// LibreOffice opens every installed workbook, recalculating its formulas itself, and the
// arranged wedding demo shows there the table names that the engine computes.
TEST(InstalledWorkbooksInLibreOffice, OpenEveryWorkbookAndComputeTheSameTableNames) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir out;
    QStringList inputs;
    for (const QString& name : Installation::fileNames())
        if (name.endsWith(u".xlsx"))
            inputs << programFile(name);
    const QString log = testsupport::convertWithLibreOffice(
        inputs, u"xlsx:Calc MS Excel 2007 XML"_s, out.path(), true);
    for (const QString& input : inputs)
        ASSERT_TRUE(QFile::exists(QDir(out.path()).filePath(QFileInfo(input).fileName())))
            << input.toStdString() << "\n"
            << log.toStdString();

    const DemoEvent event = demoEvents().front();
    auto app = xl::io::makeApplication();
    auto book = app->open(QDir(out.path()).filePath(event.fileName));
    xl::Worksheet& guests = *book->sheet(u"2.招待者一覧"_s);
    int row = guestlist::kFirstGuestRow;
    for (const DemoGuest& g : event.guests) {
        const xl::Value shown = guests.cells(row++, guestlist::TableName).value();
        EXPECT_EQ(shown.toString(), tableName(event, g.table)) << g.name.fullName().toStdString();
    }
    EXPECT_EQ(guests.range(u"C4").value(), xl::Value(event.principals[0].fullName()));
    EXPECT_TRUE(guests.protectContents());
}

// LibreOffice computes the table names of an event on the large grid: every table number up to
// 625 has its row in ﾃｰﾌﾞﾙ名2.
TEST(InstalledWorkbooksInLibreOffice, NameTheTablesOfALargeGridEvent) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir in, out;
    const QString event = in.filePath(u"大規模.xlsx"_s);
    const int tables[] = {1, 135, 136, 252, 400, 625};
    {
        auto app = xl::io::makeApplication();
        auto master = app->open(programFile(Installation::masterFile(Mode::Wedding)));
        xl::Worksheet& guests = *master->sheet(u"2.招待者一覧"_s);
        guests.unprotect(SheetPasswords::readFile(QStringLiteral(FESTERIA_SHEET_PASSWORDS))
                             .password(SheetRole::GuestLists));
        int row = guestlist::kFirstGuestRow;
        for (int table : tables)
            guests.cells(row++, guestlist::TableNumber).setValue(double(table));
        master->saveAs(event);
    }
    const QString log = testsupport::convertWithLibreOffice(
        {event}, u"xlsx:Calc MS Excel 2007 XML"_s, out.path(), true);
    const QString converted = QDir(out.path()).filePath(QFileInfo(event).fileName());
    ASSERT_TRUE(QFile::exists(converted)) << log.toStdString();
    auto app = xl::io::makeApplication();
    auto book = app->open(converted);
    xl::Worksheet& guests = *book->sheet(u"2.招待者一覧"_s);
    int row = guestlist::kFirstGuestRow;
    for (int table : tables)
        EXPECT_EQ(guests.cells(row++, guestlist::TableName).value().toString(),
                  QString::number(table))
            << "table " << table;
}

} // namespace
